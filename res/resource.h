// resource.h: resource, command and control ids, shared by kavelo.rc and the front end.
#ifndef KAVELO_RES_RESOURCE_H
#define KAVELO_RES_RESOURCE_H
#endif

# shellcheck shell=bash
# poll.sh: the one wait of the bash scripts. Source it from bash (". scripts/poll.sh").

# poll_until SECONDS CMD [ARGS...]
#   Runs CMD (a command or a shell function, in this shell) every 0.1 s until it succeeds, for at
#   most SECONDS (a whole number) seconds. Returns 0 once CMD has succeeded, 1 when the time is up.
#   CMD runs at least once. A wait that should also end when something breaks (a process that
#   dies) puts that into CMD and tells the two apart afterwards.
poll_until() {
    local limit=$1 deadline
    shift
    deadline=$((${EPOCHREALTIME/[.,]/} + limit * 1000000))
    until "$@"; do
        [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

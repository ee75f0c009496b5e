// resources_test.cpp: the resources as compiled into kavelo.exe, read back from the program
// file: menu, accelerators, dialog templates, strings, icon and version.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resource.h"

namespace {

// Maps the built program file as plain data and compares the resources in it with values written
// out here. Menus, accelerators and strings are read through the Windows loaders, while the
// version, dialogs and icon are copied out as raw bytes by resource() and decoded by hand. Dialog
// bytes pass through template_reader into parse_dialog, whose result is compared with the table in
// expected_dialogs(). The tests share one module handle, opened before the first of them and freed
// after the last, and a failed load stops each test in SetUp.
class Resources : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // As a data file the program is mapped without running its entry point or loading its
        // imports, so the handle serves for finding resources and not for calling code.
        module = LoadLibraryExA(KAVELO_EXE_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    static void TearDownTestSuite() {
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }
    // A fatal failure in SetUp keeps the test body from running, so the bodies use module without
    // a check of their own.
    void SetUp() override { ASSERT_NE(module, nullptr) << "cannot load " << KAVELO_EXE_PATH; }

    // Copies one resource out of the module. A missing one gives an empty vector, which a caller
    // can tell by its size.
    static std::vector<unsigned char> resource(LPCSTR type, int id) {
        HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
        if (found == nullptr) {
            return {};
        }
        // LockResource gives a pointer into the mapped file: there is nothing to unlock or free,
        // but it dies with the module. The copy does not.
        const auto *data =
            static_cast<const unsigned char *>(LockResource(LoadResource(module, found)));
        return std::vector<unsigned char>(data, data + SizeofResource(module, found));
    }

    // Static because SetUpTestSuite runs before any fixture object exists.
    static HMODULE module;
};
HMODULE Resources::module = nullptr;

// ---- menu

struct menu_item {
    std::string text;
    UINT id;
    // Null for an item without a popup. A popup belongs to the menu that holds it and is destroyed
    // along with it.
    HMENU submenu;
};

// Reads one item by its position and also checks its type and state, so each item that a test
// looks at is held to be plain, enabled and unchecked text.
menu_item item_at(HMENU menu, int position) {
    char text[64] = "";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
    info.dwTypeData = text;
    // Room for the text on the way in, its length on the way out. A fresh info for each call keeps
    // the old length from shortening the next text.
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, position, TRUE, &info);
    // MFT_STRING is 0, so equality also rules out type flags such as a separator or an owner-drawn
    // item.
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_STRING)) << text;
    EXPECT_EQ(info.fState & (MFS_GRAYED | MFS_DISABLED | MFS_CHECKED), 0u) << text;
    return {text, info.wID, info.hSubMenu};
}

TEST_F(Resources, MenuHasItsTitlesItemsAndCommandIds) {
    HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(IDR_KAVELO));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    const char *titles[] = {"&File", "&Kavelo", "&Help"};
    HMENU popups[3];
    for (int i = 0; i < 3; i = i + 1) {
        const menu_item title = item_at(menu, i);
        EXPECT_EQ(title.text, titles[i]);
        popups[i] = title.submenu;
        ASSERT_NE(popups[i], nullptr);
    }
    ASSERT_EQ(GetMenuItemCount(popups[0]), 1);
    EXPECT_EQ(item_at(popups[0], 0).text, "E&xit");
    // The ids stand here as numbers, so renumbering the constants behind the menu makes this test
    // fail.
    EXPECT_EQ(item_at(popups[0], 0).id, 105u);

    ASSERT_EQ(GetMenuItemCount(popups[1]), 2);
    EXPECT_EQ(item_at(popups[1], 0).text, "&New");
    EXPECT_EQ(item_at(popups[1], 0).id, 32771u);
    const menu_item settings = item_at(popups[1], 1);
    EXPECT_EQ(settings.text, "&Settings");
    ASSERT_NE(settings.submenu, nullptr);
    ASSERT_EQ(GetMenuItemCount(settings.submenu), 3);
    // In menu order, which is not id order. Type has no & and so no underlined letter, unlike its
    // two neighbours.
    const struct {
        const char *text;
        UINT id;
    } settings_items[] = {{"&Size", 32775}, {"&Level", 32772}, {"Type", 32774}};
    for (int i = 0; i < 3; i = i + 1) {
        const menu_item item = item_at(settings.submenu, i);
        EXPECT_EQ(item.text, settings_items[i].text);
        EXPECT_EQ(item.id, settings_items[i].id);
        EXPECT_EQ(item.submenu, nullptr);
    }

    ASSERT_EQ(GetMenuItemCount(popups[2]), 1);
    EXPECT_EQ(item_at(popups[2], 0).text, "&About ...");
    EXPECT_EQ(item_at(popups[2], 0).id, 104u);
    // A loaded menu that is attached to no window must be destroyed by its owner.
    DestroyMenu(menu);
}

TEST_F(Resources, AcceleratorsAreAltQuestionMarkAndAltSlashForAbout) {
    HACCEL table = LoadAcceleratorsA(module, MAKEINTRESOURCEA(IDR_KAVELO));
    ASSERT_NE(table, nullptr);
    ACCEL entries[8];
    // The array has more room than the two entries expected, so a surplus entry shows up in the
    // count instead of being cut off.
    const int count = CopyAcceleratorTableA(table, entries, 8);
    ASSERT_EQ(count, 2);
    const WORD keys[] = {'?', '/'};
    // Bit 0x80 of fVirt marks the last entry of an accelerator resource and says nothing about the
    // key, so it is masked out before the comparison.
    for (int i = 0; i < 2; i = i + 1) {
        SCOPED_TRACE(i);
        // Character codes, not virtual keys: only the Alt flag.
        EXPECT_EQ(entries[i].fVirt & ~0x80, FALT);
        EXPECT_EQ(entries[i].key, keys[i]);
        EXPECT_EQ(entries[i].cmd, IDM_ABOUT);
    }
    DestroyAcceleratorTable(table);
}

TEST_F(Resources, StringTableHoldsTheTitleAndTheClassName) {
    char text[100] = "";
    // LoadStringA returns the length without the terminator, 6 for this title, and 0 when the id
    // has no string.
    EXPECT_EQ(LoadStringA(module, 103, text, sizeof text), 6);
    EXPECT_STREQ(text, "Kavelo");
    EXPECT_EQ(LoadStringA(module, 109, text, sizeof text), 6);
    EXPECT_STREQ(text, "KAVELO");
}

TEST_F(Resources, VersionIsOnePointZero) {
    const std::vector<unsigned char> data = resource(RT_VERSION, 1);
    // Three WORDs take 6 bytes and the key 16 UTF-16 units with its terminator, 32 bytes. That
    // makes 38, rounded up to 40.
    ASSERT_GT(data.size(), 40u + sizeof(VS_FIXEDFILEINFO));
    // The fixed record follows the "VS_VERSION_INFO" key, on a 4-byte boundary.
    const auto *fixed = reinterpret_cast<const VS_FIXEDFILEINFO *>(data.data() + 40);
    // The signature confirms that offset 40 really is the start of the fixed record.
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // The high word is the major number and the low word the minor: 0x00010000 is 1.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
}

// ---- dialog templates

struct control_template {
    std::string class_name; // upper case
    int id;
    std::string text; // "#107" for a resource ordinal
    // In dialog units, which scale with the dialog's font, not in pixels.
    short x, y, cx, cy;
    DWORD style;
    DWORD ex_style;
};

// One decoded template of either form. Fields that a form does not store keep their zeros: weight,
// italic and charset exist only in the extended one.
struct dialog_template {
    bool extended = false;
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::string menu, class_name, caption;
    WORD point_size = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::string font;
    std::vector<control_template> controls;
};

// A cursor over the template: each read moves it on, so calls must follow the stored order
// exactly. The bytes must hold a whole template and outlive the reader, which keeps a reference to
// them.
class template_reader {
  public:
    explicit template_reader(const std::vector<unsigned char> &bytes) : data(bytes) {}
    WORD word() {
        WORD w = 0;
        // Copied with memcpy because the position need not suit the alignment of the type.
        std::memcpy(&w, data.data() + at, 2);
        at += 2;
        return w;
    }
    DWORD dword() {
        DWORD d = 0;
        std::memcpy(&d, data.data() + at, 4);
        at += 4;
        return d;
    }
    BYTE byte() { return data[at++]; }
    // A string or an ordinal (0xFFFF, value), as "#value".
    std::string name() {
        // Only peeks, since the first word of a string must still be there for the loop below. The
        // words 0xFFFF, 107 give "#107"; a single 0 word, which means none, gives an empty string.
        if (word_at() == 0xFFFF) {
            word();
            return "#" + std::to_string(word());
        }
        std::string text;
        for (WORD c = word(); c != 0; c = word()) {
            // Keeps the low byte of each UTF-16 unit, which is enough for the ASCII texts expected
            // here.
            text += static_cast<char>(c);
        }
        return text;
    }
    // Rounds up to a multiple of 4 counted from the template's start: 41 becomes 44, and 44 stays.
    void align() { at = (at + 3) & ~static_cast<size_t>(3); }
    void skip(size_t n) { at += n; }

  private:
    WORD word_at() const {
        WORD w = 0;
        std::memcpy(&w, data.data() + at, 2);
        return w;
    }
    const std::vector<unsigned char> &data;
    size_t at = 0;
};

std::string upper(std::string text) {
    for (char &c : text) {
        // toupper is undefined for negative values other than EOF, hence the step through unsigned
        // char.
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Decodes both template forms into one structure. They differ in their opening, the font fields,
// the order of the two styles and the width of a control's id.
dialog_template parse_dialog(const std::vector<unsigned char> &bytes) {
    dialog_template d;
    template_reader r(bytes);
    WORD count = 0;
    const WORD first = r.word();
    const WORD second = r.word();
    // The extended form opens with version 1 and the mark 0xFFFF. In the older form the same two
    // words are the style, low word first.
    d.extended = first == 1 && second == 0xFFFF;
    if (d.extended) {
        r.dword(); // help id
        d.ex_style = r.dword();
        d.style = r.dword();
    } else {
        d.style = first | (static_cast<DWORD>(second) << 16);
        d.ex_style = r.dword();
    }
    count = r.word();
    d.x = static_cast<short>(r.word());
    d.y = static_cast<short>(r.word());
    d.cx = static_cast<short>(r.word());
    d.cy = static_cast<short>(r.word());
    d.menu = r.name();
    d.class_name = r.name();
    d.caption = r.name();
    // The font fields are stored only with this flag; reading them without it would shift
    // everything after them.
    if (d.style & DS_SETFONT) {
        d.point_size = r.word();
        if (d.extended) {
            d.weight = r.word();
            d.italic = r.byte();
            d.charset = r.byte();
        }
        d.font = r.name();
    }
    for (WORD i = 0; i < count; i = i + 1) {
        // Each control starts on a 4-byte boundary, while the strings and data before it may end
        // between two.
        r.align();
        control_template c{};
        if (d.extended) {
            r.dword(); // help id
            c.ex_style = r.dword();
            c.style = r.dword();
        } else {
            c.style = r.dword();
            c.ex_style = r.dword();
        }
        c.x = static_cast<short>(r.word());
        c.y = static_cast<short>(r.word());
        c.cx = static_cast<short>(r.word());
        c.cy = static_cast<short>(r.word());
        // An id of -1 is stored as 0xFFFFFFFF in the extended form and as 0xFFFF in the older one.
        // Going through short makes both come out as -1.
        c.id = d.extended ? static_cast<int>(r.dword()) : static_cast<short>(r.word());
        c.class_name = upper(r.name());
        // Buttons and statics are stored as predefined class ordinals. Any other ordinal stays as
        // "#value" and would not match the expected names.
        if (c.class_name == "#128") {
            c.class_name = "BUTTON";
        } else if (c.class_name == "#130") {
            c.class_name = "STATIC";
        }
        c.text = r.name();
        // The count is read before skip moves the position, so the jump starts behind the count
        // word. A count of 0 skips nothing.
        r.skip(r.word()); // creation data
        d.controls.push_back(c);
    }
    return d;
}

struct expected_dialog {
    int id;
    bool extended;
    const char *caption;
    short x, y, cx, cy;
    DWORD style;
    const char *font;
    std::vector<control_template> controls; // styles without WS_CHILD | WS_VISIBLE
};

const DWORD modal = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
const DWORD ok_style = BS_DEFPUSHBUTTON | WS_TABSTOP;
const DWORD cancel_style = BS_PUSHBUTTON | WS_TABSTOP;
// Neither WS_TABSTOP nor WS_GROUP is included, so a radio button that carries either fails the
// style comparison.
const DWORD radio = BS_AUTORADIOBUTTON;

// Built on the first call and kept, so the returned reference stays valid. Ids have meaning only
// within one dialog: 1002 is "Human <> Human" in 131, "Level 2" in 133 and "5 x 5" in 135. The
// captions matter beyond this test, as the program tests find the play type dialog by "Size" and
// the board size dialog by "Dialog".
const std::vector<expected_dialog> &expected_dialogs() {
    static const std::vector<expected_dialog> dialogs = {
        {131,
         true,
         "Size",
         20,
         20,
         127,
         127,
         modal,
         "MS Sans Serif",
         {{"BUTTON", 1, "OK", 60, 15, 50, 14, ok_style, WS_EX_STATICEDGE},
          {"BUTTON", 2, "Cancel", 60, 31, 50, 14, cancel_style, WS_EX_STATICEDGE},
          {"STATIC", -1, "#107", 15, 14, 21, 20, SS_ICON, 0},
          {"BUTTON", 1001, "Computer <> Computer", 15, 96, 88, 10, radio, 0},
          {"BUTTON", 1003, "PlayType", 14, 56, 97, 57, BS_GROUPBOX, 0},
          {"BUTTON", 1020, "Human <> Computer", 15, 70, 81, 10, radio, 0},
          {"BUTTON", 1002, "Human <> Human", 15, 83, 73, 10, radio, 0}}},
        {133,
         false,
         "Dialog",
         20,
         20,
         130,
         135,
         modal | WS_POPUP,
         "MS Sans Serif",
         {{"BUTTON", 1, "OK", 61, 17, 50, 14, ok_style, 0},
          {"BUTTON", 2, "Cancel", 61, 33, 50, 14, cancel_style, 0},
          {"STATIC", -1, "#107", 17, 18, 21, 20, SS_ICON, 0},
          {"BUTTON", -1, "Level", 31, 58, 65, 51, BS_GROUPBOX, 0},
          {"BUTTON", 1020, "Level 1", 41, 68, 39, 10, radio, 0},
          {"BUTTON", 1002, "Level 2", 41, 80, 39, 10, radio, 0},
          {"BUTTON", 1001, "Level 3", 41, 92, 36, 11, radio, 0}}},
        {135,
         false,
         "Dialog",
         20,
         20,
         137,
         129,
         modal | WS_POPUP,
         "MS Sans Serif",
         {{"BUTTON", 1, "OK", 69, 14, 50, 14, ok_style, 0},
          {"BUTTON", 2, "Cancel", 69, 31, 50, 14, cancel_style, 0},
          {"BUTTON", 1011, "SizeType", 17, 54, 105, 62, BS_GROUPBOX | WS_GROUP, 0},
          {"BUTTON", 1020, "4 x 4", 21, 67, 31, 10, radio, 0},
          {"BUTTON", 1002, "5 x 5", 21, 79, 31, 10, radio, 0},
          {"BUTTON", 1001, "6 x 6", 21, 90, 31, 10, radio, 0},
          {"BUTTON", 1031, "7 x 7", 21, 102, 31, 10, radio, 0},
          {"STATIC", -1, "#107", 29, 20, 20, 20, SS_ICON, 0},
          {"BUTTON", 1032, "8 x 8", 69, 67, 31, 10, radio, 0},
          {"BUTTON", 1033, "9 x 9", 69, 79, 31, 10, radio, 0},
          {"BUTTON", 1035, "10 x 10", 69, 90, 39, 10, radio, 0},
          {"BUTTON", 1036, "20 x 20", 69, 102, 39, 10, radio, 0}}},
        {103,
         false,
         "About",
         12,
         17,
         126,
         86,
         modal,
         "System",
         {{"STATIC", 2, "#107", 8, 9, 16, 16, SS_ICON, 0},
          {"STATIC", -1, "", 36, 7, 66, 18, SS_LEFT | SS_NOPREFIX | WS_GROUP, 0},
          {"BUTTON", 1, "OK", 47, 52, 30, 11, ok_style | WS_GROUP, 0}}},
    };
    return dialogs;
}

TEST_F(Resources, DialogTemplatesHoldEveryControlInOrder) {
    for (const expected_dialog &want : expected_dialogs()) {
        SCOPED_TRACE(testing::Message() << "dialog " << want.id);
        const std::vector<unsigned char> bytes = resource(RT_DIALOG, want.id);
        // Fatal, because parse_dialog reads without asking whether there are bytes.
        ASSERT_FALSE(bytes.empty());
        const dialog_template got = parse_dialog(bytes);
        EXPECT_EQ(got.extended, want.extended);
        EXPECT_EQ(got.caption, want.caption);
        EXPECT_EQ(got.style, want.style) << std::hex << got.style;
        EXPECT_EQ(got.ex_style, 0u);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
        EXPECT_EQ(got.menu, "");
        EXPECT_EQ(got.class_name, "");
        EXPECT_EQ(got.point_size, 8);
        EXPECT_EQ(got.font, want.font);
        if (want.extended) {
            EXPECT_EQ(got.weight, 0);
            EXPECT_EQ(got.italic, 0);
            EXPECT_EQ(got.charset, DEFAULT_CHARSET);
        }
        // Fatal, because the loop indexes both lists by the same number.
        ASSERT_EQ(got.controls.size(), want.controls.size());
        for (size_t i = 0; i < want.controls.size(); i = i + 1) {
            const control_template &w = want.controls[i];
            const control_template &g = got.controls[i];
            SCOPED_TRACE(testing::Message() << "control " << i << " id " << w.id);
            EXPECT_EQ(g.class_name, w.class_name);
            EXPECT_EQ(g.id, w.id);
            // An empty expected text means that the text is not compared here. That is the About
            // line, which the next test looks into.
            if (w.text[0] != '\0') {
                EXPECT_EQ(g.text, w.text);
            }
            EXPECT_EQ(g.x, w.x);
            EXPECT_EQ(g.y, w.y);
            EXPECT_EQ(g.cx, w.cx);
            EXPECT_EQ(g.cy, w.cy);
            EXPECT_EQ(g.style, w.style | WS_CHILD | WS_VISIBLE) << std::hex << g.style;
            EXPECT_EQ(g.ex_style, w.ex_style) << std::hex << g.ex_style;
        }
    }
}

TEST_F(Resources, AboutLineNamesKaveloAndVersionOnePointZero) {
    const dialog_template about = parse_dialog(resource(RT_DIALOG, 103));
    ASSERT_EQ(about.controls.size(), 3u);
    // The text line is the second control, after the icon. Searching it for two parts leaves the
    // rest of its wording free.
    const std::string &line = about.controls[1].text;
    EXPECT_NE(line.find("Kavelo"), std::string::npos) << line;
    EXPECT_NE(line.find("1.0"), std::string::npos) << line;
}

// ---- icon

#pragma pack(push, 2)
struct group_icon_entry {
    // Packed to 2 bytes the entry takes 14 bytes, as stored. Default packing would pad it to 16,
    // and the size check would then ask for 22 bytes where a group of one image has 20.
    BYTE width, height, colours, reserved;
    WORD planes, bit_count;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(Resources, IconIsOneThirtyTwoPixelSixteenColourImageWithAMask) {
    const std::vector<unsigned char> group = resource(RT_GROUP_ICON, IDI_KAVELO);
    // A header of three WORDs comes first, with the image count in the third, at offset 4.
    ASSERT_GE(group.size(), 6u + sizeof(group_icon_entry));
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, 2);
    ASSERT_EQ(count, 1);
    group_icon_entry entry{};
    std::memcpy(&entry, group.data() + 6, sizeof entry);
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colours, 16);
    EXPECT_EQ(entry.planes, 1);
    EXPECT_EQ(entry.bit_count, 4);

    const std::vector<unsigned char> image = resource(RT_ICON, entry.id);
    // Header, 16 palette entries of 4 bytes, 32 rows of 16 bytes at two pixels a byte, and 32 mask
    // rows of 4 bytes at eight: 744 bytes.
    ASSERT_EQ(image.size(), 40u + 64u + 32u * 16u + 32u * 4u);
    BITMAPINFOHEADER header{};
    std::memcpy(&header, image.data(), sizeof header);
    EXPECT_EQ(header.biWidth, 32);
    EXPECT_EQ(header.biHeight, 64); // the colour image and the mask
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 4);
    const auto *palette = reinterpret_cast<const RGBQUAD *>(image.data() + 40);
    const unsigned char *colours = image.data() + 40 + 64;
    const unsigned char *mask = colours + 32 * 16;
    // y counted downward from the icon's top, as it shows.
    auto index_at = [colours](int x, int y) {
        // Rows are stored bottom up, and the left pixel of a pair is in the high half. For x = 5,
        // y = 0 that is byte 31 * 16 + 2 = 498, low half.
        const unsigned char b = colours[(31 - y) * 16 + x / 2];
        return x % 2 == 0 ? b >> 4 : b & 15;
    };
    auto transparent_at = [mask](int x, int y) {
        // A set mask bit is transparent, and the leftmost pixel has the highest bit. For x = 10, y
        // = 31 that is byte 1, shifted right by 5.
        return ((mask[(31 - y) * 4 + x / 8] >> (7 - x % 8)) & 1) != 0;
    };
    auto rgb_at = [&](int x, int y) {
        const RGBQUAD q = palette[index_at(x, y)];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    };
    // The standard 16-colour palette's ends and the two players' entries.
    EXPECT_EQ(RGB(palette[0].rgbRed, palette[0].rgbGreen, palette[0].rgbBlue), RGB(0, 0, 0));
    EXPECT_EQ(RGB(palette[7].rgbRed, palette[7].rgbGreen, palette[7].rgbBlue), RGB(192, 192, 192));
    EXPECT_EQ(RGB(palette[15].rgbRed, palette[15].rgbGreen, palette[15].rgbBlue),
              RGB(255, 255, 255));

    // The transparent margin round the board, the opaque board within.
    int opaque = 0;
    for (int y = 0; y < 32; y = y + 1) {
        for (int x = 0; x < 32; x = x + 1) {
            if (!transparent_at(x, y)) {
                opaque = opaque + 1;
            }
        }
    }
    // One pass over i covers all four edges of the square.
    for (int i = 0; i < 32; i = i + 1) {
        EXPECT_TRUE(transparent_at(i, 0) && transparent_at(0, i) && transparent_at(i, 31) &&
                    transparent_at(31, i))
            << i;
    }
    EXPECT_GT(opaque, 600);
    // Each of the 4 x 4 cells: black edges and diagonal, blue above it, magenta below it.
    int black_lines = 0;
    // Counts the horizontal grid lines: rows whose opaque pixels are all black. Rows without an
    // opaque pixel are margin and do not count. Four rows of cells have five such lines.
    for (int y = 0; y < 32; y = y + 1) {
        bool whole_row_black = true;
        int opaque_in_row = 0;
        for (int x = 0; x < 32; x = x + 1) {
            if (!transparent_at(x, y)) {
                opaque_in_row = opaque_in_row + 1;
                whole_row_black = whole_row_black && rgb_at(x, y) == RGB(0, 0, 0);
            }
        }
        if (opaque_in_row > 0 && whole_row_black) {
            black_lines = black_lines + 1;
        }
    }
    EXPECT_EQ(black_lines, 5);
    int blue = 0;
    int magenta = 0;
    for (int y = 0; y < 32; y = y + 1) {
        for (int x = 0; x < 32; x = x + 1) {
            if (!transparent_at(x, y)) {
                blue = blue + (rgb_at(x, y) == RGB(0, 0, 255));
                magenta = magenta + (rgb_at(x, y) == RGB(255, 0, 255));
            }
        }
    }
    // More than ten blue pixels per cell on average over the 16 cells; the equality then holds
    // magenta to the same number.
    EXPECT_GT(blue, 16 * 10);
    EXPECT_EQ(blue, magenta);

    // The window system takes it as an icon with a mask.
    HICON icon =
        CreateIconFromResourceEx(const_cast<unsigned char *>(image.data()),
                                 static_cast<DWORD>(image.size()), TRUE, 0x00030000, 32, 32, 0);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    EXPECT_TRUE(info.fIcon);
    EXPECT_NE(info.hbmMask, nullptr);
    BITMAP colour_bitmap{};
    GetObjectA(info.hbmColor, sizeof colour_bitmap, &colour_bitmap);
    // The colour bitmap is 32 high, not the 64 of the header, because the mask has become a bitmap
    // of its own.
    EXPECT_EQ(colour_bitmap.bmWidth, 32);
    EXPECT_EQ(colour_bitmap.bmHeight, 32);
    // GetIconInfo creates both bitmaps for the caller, so they are deleted separately from the
    // icon.
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    DestroyIcon(icon);
}

} // namespace

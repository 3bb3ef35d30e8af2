#pragma once
// The numbered resources the start-up sequence reads and the code each one fails with.
// The resource-completeness test reads the same tables, so the two cannot drift apart.

// The fixed menus, in the order they are read. code 0: the start-up goes on without the
// menu (optional: "Could not get ws men 6" is logged). menuBar: inserted in the menu bar,
// else among the hierarchical menus.
struct StartupMenuRow {
    int id;
    int menuBar;
    long code;
    int optional;
};
inline constexpr StartupMenuRow kStartupMenus[] = {
    {169, 0, 110, 0},  {168, 0, 120, 0},  {1247, 0, 130, 0}, {1248, 0, 140, 0}, {1265, 0, 150, 0},
    {1299, 0, 160, 0}, {1256, 0, 170, 0}, {1264, 0, 180, 0}, {1257, 0, 190, 0}, {1263, 0, 200, 0},
    {1259, 0, 210, 0}, {1260, 0, 220, 0}, {1261, 0, 230, 0}, {1262, 0, 240, 0}, {1266, 0, 250, 0},
    {195, 0, 0, 1},    {196, 0, 0, 1},    {1258, 0, 0, 1},   {1477, 0, 0, 1},   {191, 0, 290, 0},
    {143, 1, 300, 0},  {144, 0, 0, 0},    {145, 0, 310, 0},  {146, 0, 320, 0},  {147, 0, 330, 0},
    {148, 0, 340, 0},  {131, 1, 350, 0},  {180, 0, 360, 0},  {181, 0, 370, 0},
};
inline constexpr int kNumberOfStartupMenuRows = (int)(sizeof kStartupMenus / sizeof kStartupMenus[0]);

// Line-type icons 128 to 151.
inline constexpr int kFirstLineTypeIcon = 128;

// Menu icon n (0 to 192): 1280, 1290, ... 1970, then 1980 to 2102.
constexpr int MenuIconResourceID(int n)
{
    return n < 70 ? 1280 + 10 * n : 1980 + (n - 70);
}

// The other icons, entry by entry, with the code of each.
struct OtherIconRow {
    int id;
    long code;
};
inline constexpr OtherIconRow kOtherIcons[26] = {
    {3000, 430},  {3001, 430},  {3002, 430},  {3003, 430},  {3004, 430},  {3005, 430},  {3006, 430},
    {3007, 430},  {3008, 430},  {3009, 430},  {10000, 440}, {10001, 450}, {10002, 460}, {30000, 470},
    {30001, 480}, {30002, 490}, {30003, 500}, {30004, 510}, {10003, 520}, {10004, 530}, {10005, 540},
    {10006, 550}, {10009, 560}, {10010, 570}, {10011, 580}, {10012, 590},
};

// The icon families and the creators they are registered under.
struct IconFamilyRow {
    int id;
    const char* creator;
    const char* logText;
    long missingCode;
    long registerCode;
};
inline constexpr int kNumberOfIconFamilies = 9;   // slots 0 to 8 of the icon table
inline constexpr IconFamilyRow kIconFamilies[kNumberOfIconFamilies] = {
    {256, "BXws", "Iconrefreg err", 600, 690},         {257, "BXdb", "Iconrefreg err 2", 610, 700},
    {258, "BXSp", "Iconrefreg err", 620, 710},         {259, "BXSl", "Iconrefreg err 2", 630, 720},
    {260, "BXs0", "Iconrefreg err c2", 640, 730},      {261, "BXs1", "Iconrefreg err cz2", 650, 740},
    {262, "BXs2", "Iconrefreg err zcz2", 660, 750},    {263, "BXs3", "Iconrefreg err zqcz2", 670, 760},
    {264, "BXs4", "Iconrefreg err zqxcz2", 680, 770},
};

// The first colour pattern; the patterns run from it without gaps.
inline constexpr int kFirstColourPattern = 992;

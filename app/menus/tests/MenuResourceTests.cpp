// The menu resources: every command the dispatcher knows sits on an item, and every menu
// and item number the menu code relies on is where it expects it.
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The commands of the dispatcher's tables: application, Windows-menu and front-window
// commands.
const uint32_t kDispatchedCommands[] = {
    'abou', 'pref', 'appr', 'quit', 'NsHe', 'NdBw', 'Ngvw', 'Ndma', 'NBdM', 'OsHT', 'OsHe', 'IsHe', 'SaFi',
    'SaAs', 'SaAl', 'PsUp', 'prin', 'clwi', 'ClOs', 'HaEm', 'UsHT', 'bXVe', 'ADeB', 'ApDF', 'cPuG', 'AnWl',
    'rotw', 'rotb', 'rtfw', 'rtfb', 'dhie', 'ahlp', 'dtim', 'hmen', 'zowi', 'miwi', 'bfwi', 'miWs', 'miDb',
    'miVe', 'miDm', 'miBs', 'miMs', 'miNf', 'bfWs', 'bfDb', 'bfVe', 'bfDm', 'bfBs', 'bfMs', 'bfNf', 'BxuD',
    'Bxcu', 'Bxco', 'Bxpa', 'Bxcl', 'Bxsa', 'CoWP', 'ExFi', 'ExPD', 'Inco', 'Apco', 'Deco', 'Inro', 'Apro',
    'Dero', 'Reco', 'Rero', 'ApPg', 'MerC', 'MCna', 'SCbN', 'Gtce', 'Firp', 'ReCW', 'Wspr', 'SUke', 'SWsi',
    'SWsd', 'StaC', 'SSnW', 'CwSv', 'CrIn', 'CrTW', 'CrMs', 'CWbF', 'CrFW', 'RCTd', 'NrTc', 'CaSb', 'MdTm',
    'MdSS', 'MdCo', 'MmTd', 'VLfM', 'BxNu', 'BxTx', 'BxSt', 'BxTi', 'BxDi', 'BxDr', 'BxDa', 'SvaF', 'BxNC', 'BxDC',
    'SvTf', 'Gsvt', 'InPs', 'CpJs', 'Gpvs', 'Grvs', 'Grds', 'Grus', 'Gcvs', 'GrVn', 'ROVn', 'mAun', 'sOff',
    'MaOl', 'RorN', 'RorP', 'vwPl', 'StPa', 'OsMp', 'GSlP', 'Filt', 'Vlab', 'VLiM', 'VgCT', 'VgCG', 'OpAd',
    'ELpr', 'ELIr', 'eCLL', 'ECcp', 'EFcp', 'EMcp', 'EOcp', 'ETLp', 'SePs', 'ScBp', 'SxyT', 'RdAt', 'RdAr',
    'RdAb', 'McAc', 'VrTv', 'MCFs', 'CrSS', 'ReSp', 'SHhL', 'SHhZ', 'CWsD', 'CWsP', 'RsDp', 'RsPo', 'AsPc',
    'SeRu', 'SetG', 'SnTg', 'AltG', 'AlOb', 'MoBa', 'MoFo', 'MoTb', 'MoTf', 'LoOb', 'UnLO', 'AsCM', 'AsFR',
    'ReAO', 'ReFi', 'ReOL', 'PlGr', 'LFaL', 'LFaS', 'Si01', 'Si02', 'Si03', 'Si04', 'Si05', 'Si06', 'Si07',
    'FlHo', 'FlVe', 'SmoP', 'UnSm', 'R9CW', 'R9cw', 'RoCW', 'RCcw', 'RoFr', 'TeIs', 'TeDs',
};

std::string CodeText(uint32_t c)
{
    return {char(c >> 24), char(c >> 16), char(c >> 8), char(c)};
}

const ResourceMenu& Menu(int id)
{
    static const ResourceMenu none;
    const ResourceMenu* m = GetResourceMenu(id);
    EXPECT_NE(m, nullptr) << "menu " << id;
    return m ? *m : none;
}

const ResourceMenuItem& Item(int menu, int item)
{
    static const ResourceMenuItem none;
    const ResourceMenu& m = Menu(menu);
    EXPECT_GE(item, 1);
    EXPECT_LE(item, (int)m.items.size()) << "menu " << menu;
    return item >= 1 && item <= (int)m.items.size() ? m.items[item - 1] : none;
}

}  // namespace

TEST(MenuResources, LoadWithoutErrors)
{
    PlatformReloadResources();
    for (const std::string& e : TheResources().errors) ADD_FAILURE() << e;
}

TEST(MenuResources, EveryDispatchedCommandSitsOnAnItem)
{
    ASSERT_EQ(sizeof kDispatchedCommands / sizeof kDispatchedCommands[0], 194u);
    std::set<uint32_t> onItems;
    for (const ResourceMenu& m : TheResources().menus)
        for (const ResourceMenuItem& i : m.items)
            if (i.command) onItems.insert(i.command);
    for (uint32_t c : kDispatchedCommands) EXPECT_TRUE(onItems.count(c)) << "'" << CodeText(c) << "' is on no item";
}

TEST(MenuResources, EveryMenuTheStartupAndTheDocumentWindowsLoadExists)
{
    const ResourceMenuBar* bar = GetResourceMenuBar(196);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->menus, (std::vector<int>{128, 193, 130}));
    for (int id : {169, 168, 1247, 1248, 1265, 1299, 1256, 1264, 1257, 1263, 1259, 1260, 1261, 1262, 1266, 195, 196,
                   1258, 1477, 191, 143, 144, 145, 146, 147, 148, 131, 180, 181, 193, 130, 1245, 1246, 1255, 152, 132,
                   187, 190, 188, 150, 151, 194, 1253, 178, 141})
        EXPECT_NE(GetResourceMenu(id), nullptr) << "menu " << id;
    // Every submenu an item names exists, and the menu bar's menus too.
    for (const ResourceMenu& m : TheResources().menus)
        for (const ResourceMenuItem& i : m.items)
            if (i.submenu) {
                EXPECT_NE(GetResourceMenu(i.submenu), nullptr) << "menu " << m.id << " names " << i.submenu;
            }
    for (int id : bar->menus) EXPECT_NE(GetResourceMenu(id), nullptr) << id;
}

TEST(MenuResources, ItemNumbersKeepTheirRoles)
{
    // File: its first item names the menu for the recent-files refresh; 6 is the recent files.
    EXPECT_EQ(Item(193, 1).text, "New Worksheet");
    EXPECT_EQ(Item(193, 6).submenu, 191);
    EXPECT_GE(Menu(193).items.size(), 19u);
    EXPECT_GE(Menu(130).items.size(), 13u);
    // Windows: exactly the 11 items before the window items; 4 and 6 the submenus, 10 the
    // message lister, 11 the separator before palette and window items.
    ASSERT_EQ(Menu(131).items.size(), 11u);
    EXPECT_EQ(Item(131, 4).submenu, 180);
    EXPECT_EQ(Item(131, 6).submenu, 181);
    EXPECT_EQ(Item(131, 8).command, uint32_t('bfwi'));
    EXPECT_EQ(Item(131, 10).command, uint32_t('HaEm'));
    EXPECT_EQ(Item(131, 10).text, "Hints & Error Messages");
    EXPECT_TRUE(Item(131, 11).separator);
    // The categories in the order worksheets, databases, viewers, data manipulators; item 5
    // the windows but the front one.
    const uint32_t bring[] = {'bfWs', 'bfDb', 'bfVe', 'bfDm', 'bfNf'};
    const uint32_t minimize[] = {'miWs', 'miDb', 'miVe', 'miDm', 'miNf'};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Item(180, k).command, bring[k - 1]) << k;
        EXPECT_EQ(Item(181, k).command, minimize[k - 1]) << k;
    }
    // Submenu 181 reaches item 7 with no window in front.
    EXPECT_GE(Menu(181).items.size(), 7u);
    // Text: font, size and style submenus first; 12 items at most are switched together.
    EXPECT_EQ(Item(143, 1).submenu, 144);
    EXPECT_EQ(Item(143, 2).submenu, 145);
    EXPECT_EQ(Item(143, 3).submenu, 146);
    EXPECT_LE(Menu(143).items.size(), 12u);
    ASSERT_EQ(Menu(145).items.size(), 15u);
    const char* sizes[] = {"6", "9", "10", "12", "14", "16", "18", "20", "24", "36", "48", "64", "72"};
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(Item(145, i).text, sizes[i - 1]);
    ASSERT_EQ(Menu(146).items.size(), 8u);
    EXPECT_TRUE(Item(146, 5).separator);
    EXPECT_EQ(Item(146, 3).text, "Italic");
    // The worksheet menu's 20 adjusted items; the data manipulator's three commands.
    EXPECT_GE(Menu(1255).items.size(), 20u);
    EXPECT_EQ(Item(178, 1).command, uint32_t('Dopp'));
    EXPECT_EQ(Item(178, 2).command, uint32_t('dmFI'));
    EXPECT_EQ(Item(178, 3).command, uint32_t('DoVP'));
    // Order: each item carries the command its label names ('MoTb' and 'MoTf' move the
    // selection to the back and the front of the page, 'MoBa' and 'MoFo' one step).
    const std::pair<const char*, uint32_t> order[] = {
        {"Send to Back", 'MoTb'}, {"Bring to Front", 'MoTf'}, {"Send Backward", 'MoBa'}, {"Bring Forward", 'MoFo'}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Item(1265, k).text, order[k - 1].first) << k;
        EXPECT_EQ(Item(1265, k).command, order[k - 1].second) << order[k - 1].first;
    }
    // The items the start-up gives function keys.
    EXPECT_GE(Menu(1256).items.size(), 1u);
    EXPECT_GE(Menu(1264).items.size(), 6u);
}

TEST(MenuResources, NoTwoItemsShareAKey)
{
    // Key equivalents are looked up over the bar's menus and every submenu, so a key given
    // twice would reach only one of its items.
    std::map<std::string, std::string> seen;
    for (const ResourceMenu& m : TheResources().menus) {
        for (size_t i = 0; i < m.items.size(); ++i) {
            const ResourceMenuItem& item = m.items[i];
            if (item.key.empty() && item.virtualKey < 0) continue;
            std::string key = item.key + "/" + std::to_string(item.virtualKey) + "/" + std::to_string(item.modifiers);
            std::string where = std::to_string(m.id) + ":" + std::to_string(i + 1);
            auto [at, fresh] = seen.emplace(key, where);
            EXPECT_TRUE(fresh) << "key " << key << " on " << at->second << " and " << where;
        }
    }
}

/* A well-behaved statistics plug-in for the wrapper's tests. On selector 3 it names itself
 * and installs controls of every kind; on selector 8 it allows Compute once something is
 * selected in its browser; on selector 4 it sends the palette and chart messages and writes
 * every answer into the results text (message 3), which the test compares with a golden
 * text. It keeps no pointer the host hands it past the entry call. */
#include "statistics/plugins/StatsPluginInterface.h"

#include <stdio.h>
#include <string.h>

/* Serves the host's selectors through one entry point, which stores the callback and passes
   control to install, can_execute or execute. These fill a TransportStructure and send it with a
   message name; results come back as the integer answer and in fields the host overwrites.
   answer() and say() turn results into lines of text, so the order of calls here is the order of
   lines the test expects. The callback and the instance state are file-wide, hence shared by all
   wrappers of this plug-in. */
static StatsPluginCallback host_callback;
/* Only the address counts: it is handed over at construction and compared in execute and at
   destruction. The value is not read. */
static int instance_state = 42;
/* Exported so that the test can look it up by name. */
__attribute__((visibility("default"))) int ScriptedPluginDestroyed = 0;

/* Zeroing leaves unused pointers null and unused counts 0. The size, version and host must all be
   right or the host answers 0, as the hostile plug-in's first calls show. Code below skips this
   call where a message is meant to inherit fields from the one before. */
static void init(TransportStructure* t, void* host)
{
    memset(t, 0, sizeof *t);
    t->recordSize = sizeof *t;
    t->interfaceVersion = STATS_PLUGIN_INTERFACE_VERSION;
    t->host = host;
}

static int send(const char* message, TransportStructure* t) { return host_callback((char*)message, t); }

/* Uses a record of its own, so a caller can print from lists or texts in its record without having
   them overwritten. */
static void say(void* host, const char* text)
{
    TransportStructure t;
    init(&t, host);
    t.text0 = (char*)text;
    send("OutputUTF8TextAtInsertionPos", &t);
}

/* A send() written as the last argument runs before this function does, so the message is complete
   before its line is written. Longer lines are cut at 199 characters. */
static void answer(void* host, const char* what, long value)
{
    char line[200];
    snprintf(line, sizeof line, "%s: %ld", what, value);
    say(host, line);
}

/* The title and item arrays are locals that vanish on return, while the test reads the titles
   later from strings the palette holds. */
static void install(void* host)
{
    TransportStructure t;
    init(&t, host);
    t.text0 = "Plug-in Mean";
    send("MethodNameProvided", &t);

    init(&t, host);
    t.int0 = 0;
    t.text0 = "Numbers";
    answer(host, "browser 0", send("InstallVariablesBrowser", &t));
    init(&t, host);
    t.int0 = 1;
    t.int1 = 1; /* one item only */
    t.text0 = "Weights";
    answer(host, "browser 1", send("InstallVariablesBrowser", &t));

    char* buttons[] = {"Compute", "Help"};
    init(&t, host);
    t.int0 = 0;
    t.int1 = 2;
    t.textList = buttons;
    answer(host, "buttons", send("InstallActionButtonRow", &t));

    char* items[] = {"Mean", "Median", "Mode"};
    init(&t, host);
    t.int0 = 0;
    /* The starting choice, not a count: execute reads it back as "pop-up 0 value: 2". The number
       of items is in int2. */
    t.int1 = 2;
    t.int2 = 3;
    t.text0 = "Statistic:";
    t.textList = items;
    answer(host, "pop-up 0", send("InstallPopUpMenu", &t));
    init(&t, host);
    t.int0 = 1;
    t.int1 = 1;
    t.int2 = -2; /* the standard "Place Graph:" menu */
    answer(host, "pop-up 1", send("InstallPopUpMenu", &t));

    init(&t, host);
    t.int0 = 0;
    t.int1 = 1;
    t.text0 = "Log values";
    answer(host, "check box", send("InstallCheckBox", &t));
    init(&t, host);
    t.text0 = "Options";
    t.int0 = 0;
    t.int1 = 0;
    t.int2 = 0;
    t.int3 = 1;
    send("CheckboxLayout", &t);

    init(&t, host);
    t.int0 = 0;
    t.text0 = "Level:";
    t.text1 = "0.05";
    answer(host, "edit field", send("InstallEditField", &t));
}

/* Asks for the first selected row of browser 0. Row 0 is a valid selection, so the test is for 0
   or more; a negative answer means nothing is selected. Browser 1 has no influence. */
static int can_execute(void* host)
{
    TransportStructure t;
    init(&t, host);
    t.int0 = 0;
    return send("GetDataBrowserFirstSelectedItemOf", &t) >= 0;
}

static void execute(void* host)
{
    TransportStructure t;
    init(&t, host);
    answer(host, "byte order", send("GetMachineByteOrder", &t));
    answer(host, "host version", send("GetCurrentStatPluginVersion", &t));
    init(&t, host);
    send("GetBitPatternForUndefinedValue", &t);
    /* An exact comparison on purpose: the host must supply this very value, not one close to it. */
    answer(host, "undefined is 1.7976931348623158e307", t.value == 1.7976931348623158e307);

    init(&t, host);
    send("ProvideMyVoidDataInstancePointer", &t);
    answer(host, "instance data", t.data == &instance_state);

    init(&t, host);
    t.int0 = 0;
    answer(host, "first selected", send("GetDataBrowserFirstSelectedItemOf", &t));
    init(&t, host);
    t.int0 = 0;
    /* int0 goes in as the browser's index and comes back as the number of selected rows, with the
       rows themselves in list0. */
    if (send("ProvideSelectionListForDataBrowser", &t)) {
        char line[200] = "selection:";
        /* Each pass appends at the current end of the line and offers only the space left, so a
           long selection is cut rather than overrunning the buffer. */
        for (int i = 0; i < t.int0; ++i) snprintf(line + strlen(line), sizeof line - strlen(line), " %ld", (long)t.list0[i]);
        say(host, line);
    }
    init(&t, host);
    /* int0 selects the kind of control, 1 for pop-ups and 3 for edit fields, and int1 the
       control's index within that kind. */
    t.int0 = 1;
    t.int1 = 0;
    answer(host, "pop-up 0 value", send("GetControlValueForControlType", &t));
    init(&t, host);
    t.int0 = 3;
    t.int1 = 0;
    send("GetFloatControlValueForControlType", &t);
    /* Adding a half before the cast rounds to the nearest whole number: 0.05 gives 50.5 and so 50,
       even if the product falls slightly short of 50. */
    answer(host, "level in thousandths", (long)(t.value * 1000 + 0.5));
    init(&t, host);
    t.int0 = 0;
    if (send("GetTextControlValueForControl", &t)) {
        char line[300];
        snprintf(line, sizeof line, "level text: %s", t.text0);
        say(host, line);
    }

    /* Texts in other encodings: Mac Roman, Windows Latin-1 and UTF-16 in both orders. */
    unsigned char roman[] = {'5', 0xA1, 'C'};
    /* int0 is the length in bytes and int1 the encoding. 0xA1 is the degree sign in Mac Roman and
       becomes C2 B0 in UTF-8. A refused conversion writes no line, which the golden text would
       show. */
    init(&t, host);
    t.data = roman;
    t.int0 = 3;
    t.int1 = 1;
    if (send("Provide_UTF8_Encoded_String", &t)) say(host, t.text0);
    unsigned char latin[] = {0xE9, 't', 0xE9};
    init(&t, host);
    t.data = latin;
    t.int0 = 3;
    t.int1 = 2;
    if (send("Provide_UTF8_Encoded_String", &t)) say(host, t.text0);
    /* Three 16-bit units, the last being 03A3, a capital sigma, which is CE A3 in UTF-8. int2
       gives the byte order, 1 for high byte first and 2 for low byte first. */
    unsigned char big[] = {0x00, 'O', 0x00, 'K', 0x03, 0xA3};
    init(&t, host);
    t.data = big;
    t.int0 = 6;
    t.int1 = 3;
    t.int2 = 1;
    if (send("Provide_UTF8_Encoded_String", &t)) say(host, t.text0);
    /* The same text with the bytes of each pair swapped, so both conversions must give identical
       lines. */
    unsigned char little[] = {'O', 0x00, 'K', 0x00, 0xA3, 0x03};
    init(&t, host);
    t.data = little;
    t.int0 = 6;
    t.int1 = 3;
    t.int2 = 2;
    if (send("Provide_UTF8_Encoded_String", &t)) say(host, t.text0);

    /* Charts: the selection as the first variable list, with check-box values. */
    int64_t variables[] = {0, 1};
    int64_t checks[] = {1, 0};
    double sliders[] = {0.25};
    /* Each list travels with its own count: list0 with int0, list4 with int4 and values with int6.
       The record is then kept for the next three requests, which change only the name or add
       worksheet ids. */
    init(&t, host);
    t.text0 = "Box & Whisker, Percentile, Bar, Line, Diamond";
    t.list0 = variables;
    t.int0 = 2;
    t.list4 = checks;
    t.int4 = 2;
    t.values = sliders;
    t.int6 = 1;
    answer(host, "active chart", send("SetActiveChartInstance", &t));
    t.text0 = "No Such Chart";
    answer(host, "unknown chart", send("CreateNewChartInstanceFromActivePipeline", &t));
    t.text0 = "Pie";
    answer(host, "new chart", send("CreateNewChartInstanceFromActivePipeline", &t));
    int64_t ids[] = {7};
    t.idList = ids;
    t.int7 = 1;
    answer(host, "chart over unknown worksheet", send("CreateNewChartInstanceFromNewPipeline", &t));
    /* Starts afresh to drop the chart lists. The message that follows disables pop-up 0; its
       answer is not written, and the test looks at the control instead. */
    init(&t, host);
    t.int0 = 1;
    t.int1 = 0;
    t.int2 = 0;
    send("EnableControlForControlType", &t);
    answer(host, "page dimensions", send("GetPageDimensions", &t));
    answer(host, "manova", send("Execute_MANOVA", &t));

    /* Data: numbers among variables 0, 1 and 3 (3 is text), texts of variable 3. */
    int64_t some[] = {0, 1, 3};
    init(&t, host);
    t.list0 = some;
    t.int0 = 3;
    t.int1 = 0;
    /* int2 goes in as the kind of data wanted, 1 for numbers and 3 for texts, and comes back as
       the number of rows. */
    t.int2 = 1;
    /* int0 comes back as the number of variables delivered: 2 of the 3 asked for, since variable 3
       is text. Loops must use the returned counts. */
    if (send("ProvideData", &t)) {
        char line[300];
        double sum = 0;
        for (int v = 0; v < t.int0; ++v)
            for (int i = 0; i < t.int2; ++i) sum += t.numericArrays[v][i];
        /* Object records are read as raw bytes, 20 to a row with the flags at byte 17, so rows 0
           to 2 are at offsets 17, 37 and 57. This needs at least three rows. */
        const unsigned char* r = (const unsigned char*)t.objectRecords;
        snprintf(line, sizeof line, "numbers: %d variables (%s, %s) %d rows, sum %g, flags %d %d %d", t.int0,
                 t.textList[0], t.textList[1], t.int2, sum, r[17], r[20 + 17], r[40 + 17]);
        say(host, line);
    }
    int64_t numeric[] = {0, 1};
    init(&t, host);
    t.list0 = numeric;
    t.int0 = 2;
    t.int2 = 3;
    /* Neither variable holds texts, so the request is answered 0 instead of giving empty lists. */
    answer(host, "texts of numbers", send("ProvideData", &t));
    int64_t text[] = {3};
    /* Mode 0 keeps the empty text of row 1 and mode 2 leaves that row out. list2 gives the
       original row numbers, so mode 2 prints rows 0 and 2. */
    for (int mode = 0; mode <= 2; mode += 2) {
        init(&t, host);
        t.list0 = text;
        t.int0 = 1;
        t.int1 = mode;
        t.int2 = 3;
        if (send("ProvideData", &t)) {
            char line[300];
            snprintf(line, sizeof line, "texts in mode %d: %d rows:", mode, t.int2);
            for (int i = 0; i < t.int2; ++i)
                snprintf(line + strlen(line), sizeof line - strlen(line), " %ld=%s", (long)t.list2[i],
                         t.textArrays[0][i] ? t.textArrays[0][i] : "(none)");
            say(host, line);
        }
    }

    /* A table built cell by cell and placed, one killed, one left for the wrapper. */
    int32_t status = 0;
    init(&t, host);
    /* list0 carries the address of a 32-bit status here, not a list; the table's id is the answer
       itself. */
    t.list0 = (int64_t*)&status;
    int placed = send("Table::Create_Table", &t);
    answer(host, "table made", placed > 0 && status == 1);
    init(&t, host);
    /* The id stays in int0 through all the calls up to placing; each step changes only the fields
       it needs. */
    t.int0 = placed;
    t.int1 = 2;
    answer(host, "columns", send("Table::AddColumns1", &t));
    t.int1 = 1;
    answer(host, "rows", send("Table::AddRows1", &t));
    /* int1 is the column and int2 the row, and the style, size and colour calls below reuse both. */
    t.int1 = 1;
    t.int2 = 0;
    t.text0 = "Mean";
    answer(host, "cell", send("Table::SetCellContent", &t));
    t.int3 = 2;
    answer(host, "bold", send("Table::SetCellFontStyle", &t));
    t.value = 10.4;
    answer(host, "size", send("Table::SetCellFontSize", &t));
    float red[3] = {1.0f, 0.0f, 0.0f};
    t.colour = red;
    answer(host, "colour", send("Table::SetCellFontColor", &t));
    t.text0 = "Helvetica";
    answer(host, "default font", send("Table::SetDefaultFont", &t));
    answer(host, "placed", send("PlaceTableInViewerWindow", &t));
    /* Placing gave the table to the viewer, so its id must no longer be accepted. */
    answer(host, "after placing", send("Table::AddRows1", &t));

    init(&t, host);
    t.list0 = (int64_t*)&status;
    int killed = send("Table::Create_Table", &t);
    init(&t, host);
    t.int0 = killed;
    answer(host, "killed", send("Table::KillTableIfYouStillHaveOwnership", &t));
    t.int1 = 1;
    answer(host, "after killing", send("Table::AddColumns1", &t));
    init(&t, host);
    t.list0 = (int64_t*)&status;
    int kept = send("Table::Create_Table", &t);
    init(&t, host);
    t.int0 = kept;
    t.int1 = 3;
    answer(host, "left", send("Table::AddColumns1", &t));
    init(&t, host);
    t.int0 = 123456789;
    answer(host, "unknown table", send("Table::SelectAll", &t));

    /* A worksheet made, filled with numbers and texts and shown; another killed. */
    init(&t, host);
    t.list0 = (int64_t*)&status;
    int sheet = send("Worksheet::Create_Worksheet", &t);
    answer(host, "worksheet made", sheet > 0 && status == 1);
    init(&t, host);
    t.int0 = sheet;
    /* int1 is the number of columns to add, text0 their name and int2 their type. */
    t.int1 = 2;
    t.text0 = "Result";
    t.int2 = 1;
    answer(host, "worksheet columns", send("Worksheet::AppendColumns", &t));
    t.int1 = 1;
    t.text0 = "Label";
    t.int2 = 15; /* a text column */
    answer(host, "text column", send("Worksheet::AppendColumns", &t));
    double numbers[3] = {1.5, 2.5, 3.5};
    init(&t, host);
    t.int0 = sheet;
    /* int1 is the column, int2 the first row, int3 the number of rows and int4 the kind of value
       behind data: 1 for doubles, 2 for text pointers. */
    t.int1 = 0;
    t.int2 = 0;
    t.int3 = 3;
    t.int4 = 1;
    t.data = numbers;
    answer(host, "numbers set", send("Worksheet::SetValues", &t));
    char* words[2] = {"low", "high"};
    /* The text column follows the two number columns, so its index is 2. Writing starts at row 1
       and leaves row 0 unset. */
    t.int1 = 2;
    t.int2 = 1;
    t.int3 = 2;
    t.int4 = 2;
    t.data = words;
    answer(host, "texts set", send("Worksheet::SetValues", &t));
    /* Only the row differs from the accepted call above, so the 0 must come from it. */
    t.int2 = -1;
    answer(host, "row before the first", send("Worksheet::SetValues", &t));
    init(&t, host);
    t.int0 = sheet;
    answer(host, "shown", send("ShowWorksheetWindow", &t));
    /* Once shown, the worksheet belongs to the application and its id is refused. */
    answer(host, "after showing", send("Worksheet::AppendRows", &t));
    init(&t, host);
    t.list0 = (int64_t*)&status;
    int gone = send("Worksheet::Create_Worksheet", &t);
    init(&t, host);
    t.int0 = gone;
    answer(host, "worksheet killed", send("Worksheet::KillWorksheetIfYouStillHaveOwnership", &t));
    t.text0 = "X";
    t.int1 = 1;
    answer(host, "after killing it", send("Worksheet::AppendRows", &t));
}

/* A wrong interface value is refused before the callback is stored. The callback must be stored
   before the switch, since most handlers send messages. */
__attribute__((visibility("default"))) int Bx_Stats_Plugin_EntryPoint(int selector, int interfaceValue,
                                                                      StatsPluginCallback callback, void* host,
                                                                      void* instanceData)
{
    if (interfaceValue != STATS_PLUGIN_INTERFACE_VALUE) return 0;
    host_callback = callback;
    switch (selector) {
    case kStatsPluginSelectorLoad: return 1;
    case kStatsPluginSelectorHostVersion: return 3;
    /* The host's answer to storing the pointer becomes the answer to construction. */
    case kStatsPluginSelectorConstruct: {
        TransportStructure t;
        init(&t, host);
        t.data = &instance_state;
        return send("StoreThisDataPointerForInstance", &t);
    }
    case kStatsPluginSelectorInstallControls: install(host); return 1;
    case kStatsPluginSelectorCanExecute: return can_execute(host);
    case kStatsPluginSelectorExecute: execute(host); return 1;
    /* Records whether the stored pointer came back; the selector is answered 1 either way. */
    case kStatsPluginSelectorDestruct: ScriptedPluginDestroyed = instanceData == &instance_state; return 1;
    default: return 0;
    }
}

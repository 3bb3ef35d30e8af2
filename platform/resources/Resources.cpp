/*
 * Turns line-based text descriptions of menus, dialogs, windows, controls, string lists and file
 * references into a ResourceSet, and serves that set through calls in the style of the Resource
 * Manager. Text goes line by line through Tokenize and a TokenCursor into a record parser; a
 * finished record is appended to the set, while an error is noted and reading goes on. One
 * process-wide set is filled from the rsrc folder when TheResources is first called. GetResource
 * builds handles from it on demand and caches them by type and number until they are released,
 * detached or dropped by a reload.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Bundle.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

// --- Tokens --------------------------------------------------------------------------------

enum TokenKind { kInteger, kString, kCode, kWord };

// One lexical unit of a line. The kind decides which field counts: integer for kInteger, code for
// kCode, text for kString and kWord; the others keep their defaults.
struct Token {
    // Has no default, so each branch of Tokenize has to set it before the token is stored.
    TokenKind kind;
    // Wider than 32 bits because both 4294967295 and -4294967295 can be written; the narrower
    // limits are applied later by TokenCursor::Int.
    int64_t integer = 0;
    std::string text; // string contents or keyword
    uint32_t code = 0;
};

// Splits one line into tokens; false with *error set on a malformed token.
bool Tokenize(std::string_view line, std::vector<Token>* tokens, std::string* error)
{
    // The caller reuses one vector for all lines, so the previous line's tokens must go first.
    tokens->clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token t;
        if (c == '"') {
            t.kind = kString;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash as the last byte of the line leaves closed false, so it ends up
                    // reported as an unterminated string.
                    if (i >= n) break;
                    char e = line[i++];
                    switch (e) {
                        case '"': t.text.push_back('"'); break;
                        case '\\': t.text.push_back('\\'); break;
                        case 'n': t.text.push_back('\n'); break;
                        case 't': t.text.push_back('\t'); break;
                        default: *error = std::string("unknown escape \\") + e + " in a string"; return false;
                    }
                    continue;
                }
                t.text.push_back(d);
            }
            if (!closed) {
                *error = "unterminated string";
                return false;
            }
            // Checked on the whole string, because the loop above copies single bytes and can't
            // judge a multi-byte character.
            if (!IsValidUTF8(t.text)) {
                *error = "string is not UTF-8";
                return false;
            }
        } else if (c == '\'') {
            t.kind = kCode;
            // The first quote after the opening one closes the code, and there are no escapes, so
            // a code can't contain a quote. Blanks do count as bytes: 'STR ' has its four, 'STR'
            // fails with three.
            size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos || close - i - 1 != 4) {
                *error = "a four-character code needs exactly four bytes in single quotes";
                return false;
            }
            // Packs the first byte highest: 'MENU' becomes 0x4D454E55, the value GCC and Clang
            // give the same constant in source, so parsed codes compare equal to the constants
            // used further down.
            for (size_t k = i + 1; k < close; ++k) t.code = (t.code << 8) | (unsigned char)line[k];
            i = close + 1;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            t.kind = kInteger;
            size_t start = i;
            bool negative = false;
            if (c == '-') {
                negative = true;
                ++i;
            }
            int base = 10;
            // Needs a character after the 0, so a lone "0" stays decimal. The sign has already
            // been passed, which makes "-0x10" come out as -16.
            if (i + 1 < n && line[i] == '0' && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
                base = 16;
                i += 2;
            }
            size_t digitsStart = i;
            int64_t value = 0;
            while (i < n) {
                char d = line[i];
                int digit;
                if (d >= '0' && d <= '9') digit = d - '0';
                else if (base == 16 && d >= 'a' && d <= 'f') digit = d - 'a' + 10;
                else if (base == 16 && d >= 'A' && d <= 'F') digit = d - 'A' + 10;
                else break;
                value = value * base + digit;
                // Testing after each digit keeps value at or below 4294967295 before the next
                // multiplication, so even times 16 plus 15 it stays far from overflowing 64 bits.
                // The limit applies to the magnitude, before the sign.
                if (value > (int64_t)UINT32_MAX) {
                    *error = "integer out of range";
                    return false;
                }
                ++i;
            }
            // Catches "-" and "0x", which have no digits, and numbers that run into something
            // else. The message includes the offending character: "12ab" is reported as "12a".
            if (i == digitsStart || (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')) {
                *error = "malformed integer \"" + std::string(line.substr(start, i - start + 1)) + "\"";
                return false;
            }
            t.integer = negative ? -value : value;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            t.kind = kWord;
            while (i < n && (isalnum((unsigned char)line[i]) || line[i] == '-' || line[i] == '_')) t.text.push_back(line[i++]);
            // A word must be followed by a blank or the end of the line, so item"Open" without a
            // space is an error.
            if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                *error = "unexpected character after \"" + t.text + "\"";
                return false;
            }
        } else {
            *error = std::string("unexpected character '") + c + "'";
            return false;
        }
        tokens->push_back(std::move(t));
    }
    return true;
}

// --- Reading a line's tokens --------------------------------------------------------------

struct TokenCursor {
    // A reference, not a copy: the vector has to outlive the cursor and must not be refilled while
    // the cursor is in use.
    const std::vector<Token>& tokens;
    // Index of the next unread token. The readers below advance it on success and leave it in
    // place on a mismatch.
    size_t at = 0;
    // Holds the first failure; empty as long as nothing has failed.
    std::string error;

    bool AtEnd() const { return at >= tokens.size(); }
    bool PeekWord(const char* word) const
    {
        return !AtEnd() && tokens[at].kind == kWord && tokens[at].text == word;
    }
    bool PeekString() const { return !AtEnd() && tokens[at].kind == kString; }
    // Keeps the earliest message, since that is the one nearest the cause, and returns false so
    // that a caller can fail and return in one statement.
    bool Fail(std::string message)
    {
        if (error.empty()) error = std::move(message);
        return false;
    }
    // Reads one integer within low to high, both included. The default limits are those of int, so
    // the cast loses nothing; 4294967295 passes Tokenize but is refused here. On failure *out is
    // untouched.
    bool Int(int* out, const char* what, int64_t low = INT_MIN, int64_t high = INT_MAX)
    {
        if (AtEnd() || tokens[at].kind != kInteger) return Fail(std::string("expected ") + what);
        int64_t v = tokens[at].integer;
        if (v < low || v > high) return Fail(std::string(what) + " out of range");
        *out = (int)v;
        ++at;
        return true;
    }
    bool String(std::string* out, const char* what)
    {
        if (!PeekString()) return Fail(std::string("expected ") + what);
        *out = tokens[at++].text;
        return true;
    }
    bool Code(uint32_t* out, const char* what)
    {
        if (AtEnd() || tokens[at].kind != kCode) return Fail(std::string("expected ") + what);
        *out = tokens[at++].code;
        return true;
    }
    bool Word(std::string* out, const char* what)
    {
        if (AtEnd() || tokens[at].kind != kWord) return Fail(std::string("expected ") + what);
        *out = tokens[at++].text;
        return true;
    }
    bool Keyword(const char* word)
    {
        if (!PeekWord(word)) return Fail(std::string("expected \"") + word + "\"");
        ++at;
        return true;
    }
    // Consumes the word "rect" itself, so the cursor must stand on that word and not behind it.
    bool RectAfterKeyword(Rect* r)
    {
        if (!Keyword("rect")) return false;
        int v[4];
        for (int& x : v)
            if (!Int(&x, "four rectangle coordinates")) return false;
        *r = Rect{v[0], v[1], v[2], v[3]};
        // Rect runs top, left, bottom, right, so "rect 10 10 5 50" fails with bottom 5 above top
        // 10. A rectangle of zero width or height is accepted.
        if (r->bottom < r->top || r->right < r->left) return Fail("rectangle with negative size");
        return true;
    }
    bool End()
    {
        if (!AtEnd()) {
            // An integer token has no text, so its value is turned back into digits for the
            // message.
            const Token& t = tokens[at];
            return Fail("unexpected \"" + (t.kind == kInteger ? std::to_string(t.integer) : t.text) + "\"");
        }
        return true;
    }
};

// Reads "class" followed by a name or a number. "class document" and "class 6" give the same
// result, and a class without a name in the table can still be given as a number from 1 to 255.
bool WindowClassFromWord(TokenCursor* c, int* windowClass)
{
    static const std::pair<const char*, int> kClasses[] = {
        {"alert", 1},    {"movable-alert", 2}, {"modal", 3},   {"movable-modal", 4}, {"floating", 5},
        {"document", 6}, {"utility", 8},       {"help", 10},   {"sheet", 11},  {"plain", 13},        {"simple", 18},
        {"drawer", 20},
    };
    if (!c->Keyword("class")) return false;
    if (!c->AtEnd() && c->tokens[c->at].kind == kInteger) return c->Int(windowClass, "window class", 1, 255);
    std::string word;
    if (!c->Word(&word, "a window class")) return false;
    for (auto& k : kClasses)
        if (word == k.first) {
            *windowClass = k.second;
            return true;
        }
    return c->Fail("unknown window class \"" + word + "\"");
}

// --- Records --------------------------------------------------------------------------------

bool ParseMenuItem(TokenCursor* c, ResourceMenuItem* item)
{
    // A separator takes neither text nor options; anything after the word is an error.
    if (c->PeekWord("separator")) {
        ++c->at;
        item->separator = true;
        return c->End();
    }
    // The text comes first and is required; the options after it may stand in any order, and a
    // repeated one overwrites the earlier value or adds to the modifiers.
    if (!c->Keyword("item") || !c->String(&item->text, "the item's text")) return false;
    while (!c->AtEnd()) {
        std::string word;
        if (!c->Word(&word, "an item option")) return false;
        if (word == "cmd") {
            if (!c->Code(&item->command, "a command code")) return false;
        } else if (word == "key") {
            if (!c->String(&item->key, "the key's character")) return false;
        } else if (word == "vkey") {
            if (!c->Int(&item->virtualKey, "a virtual key code", 0, 255)) return false;
        } else if (word == "mods") {
            int any = 0;
            // Takes words until one isn't a modifier, and leaves that one for the outer loop: in
            // mods shift option key "S" the word key ends the list. Since cmd counts as a modifier
            // here, the cmd option with its code can't directly follow the modifiers.
            while (!c->AtEnd() && c->tokens[c->at].kind == kWord) {
                const std::string& m = c->tokens[c->at].text;
                // Accepted but sets no bit: the command key is taken as present unless nocmd sets
                // its flag.
                if (m == "cmd") {
                } else if (m == "shift") item->modifiers |= kResourceMenuShiftModifier;
                else if (m == "option") item->modifiers |= kResourceMenuOptionModifier;
                else if (m == "control") item->modifiers |= kResourceMenuControlModifier;
                else if (m == "nocmd") item->modifiers |= kResourceMenuNoCommandModifier;
                else break;
                ++c->at;
                any = 1;
            }
            // Tells a bare "mods" from "mods cmd", which both leave the modifiers unchanged.
            if (!any) return c->Fail("expected modifiers after \"mods\"");
        } else if (word == "mark") {
            std::string m;
            if (!c->Word(&m, "a mark")) return false;
            if (m == "check") item->mark = kResourceCheckMark;
            else if (m == "diamond") item->mark = kResourceDiamondMark;
            else if (m == "bullet") item->mark = kResourceBulletMark;
            else if (m == "none") item->mark = kResourceNoMark;
            else return c->Fail("unknown mark \"" + m + "\"");
        } else if (word == "disabled") {
            item->disabled = true;
        } else if (word == "submenu") {
            if (!c->Int(&item->submenu, "a submenu number", 1, 32767)) return false;
        } else if (word == "cicn") {
            if (!c->Int(&item->iconID, "an icon number", 1, 32767)) return false;
        } else {
            return c->Fail("unknown item option \"" + word + "\"");
        }
    }
    return true;
}

// The kinds a dialog item may have. Options tied to certain kinds are checked in ParseDialogItem,
// so a new kind that needs its own options has to be added there as well.
const char* const kItemKinds[] = {"button", "checkbox", "radio",     "static",   "edit",   "uedit",  "textview",
                                  "popup",  "bevel",    "icon",      "picture",  "user",   "list",   "listbox",
                                  "scrollbar", "slider", "progress", "separator", "placard", "group", "tabs",
                                  "arrows", "clock",    "well"};

// Reads one item line: number, kind, an argument that some kinds need, then texts and options in
// any order. On failure the item may be half filled, and the caller drops it.
bool ParseDialogItem(TokenCursor* c, int expectedNumber, ResourceDialogItem* item)
{
    if (!c->Keyword("item") || !c->Int(&item->number, "the item number")) return false;
    // The written number must equal the item's position, counted from 1, so that item n sits at
    // items[n - 1] and default and cancel can refer to it. After two items the next line has to
    // say "item 3".
    if (item->number != expectedNumber)
        return c->Fail("item " + std::to_string(item->number) + " out of order: expected item " +
                       std::to_string(expectedNumber));
    if (!c->Word(&item->kind, "the item's kind")) return false;
    const std::string& kind = item->kind;
    if (std::find_if(std::begin(kItemKinds), std::end(kItemKinds), [&](const char* k) { return kind == k; }) ==
        std::end(kItemKinds))
        return c->Fail("unknown item kind \"" + kind + "\"");
    // Positional arguments of some kinds.
    if (kind == "icon" && !c->Int(&item->icon, "the icon number", 0, 32767)) return false;
    if (kind == "picture" && !c->Int(&item->picture, "the picture number", 0, 32767)) return false;
    if (kind == "clock") {
        std::string which;
        if (!c->Word(&which, "date or time")) return false;
        if (which == "date") item->clock = kResourceClockDate;
        else if (which == "time") item->clock = kResourceClockTime;
        else return c->Fail("clock needs date or time");
    }
    bool haveRect = false, haveText = false;
    while (!c->AtEnd()) {
        if (c->PeekString()) {
            std::string s;
            // Can't fail after PeekString, so the description for the error message is left empty.
            c->String(&s, "");
            // Each string on a tabs item adds one tab, in the order written. Other kinds take a
            // single string as their text, and a second one is an error.
            if (kind == "tabs") {
                item->tabs.push_back(std::move(s));
            } else if (haveText) {
                return c->Fail("more than one text for the item");
            } else {
                item->text = std::move(s);
                haveText = true;
            }
            continue;
        }
        std::string word;
        if (!c->Word(&word, "an item option")) return false;
        // Ties an option to certain kinds. When the kind doesn't match, the chain below runs on to
        // its last else, so a misplaced option and an unknown one get the same message.
        auto kindIs = [&](std::initializer_list<const char*> kinds) {
            for (const char* k : kinds)
                if (kind == k) return true;
            return false;
        };
        bool ok = true;
        if (word == "rect") {
            // The word has already been read, but RectAfterKeyword expects to read it itself, so
            // the cursor steps back by one.
            --c->at;
            ok = c->RectAfterKeyword(&item->rect);
            haveRect = true;
        } else if (word == "value") ok = c->Int(&item->value, "a value");
        else if (word == "min") ok = c->Int(&item->minimum, "a minimum");
        else if (word == "max") ok = c->Int(&item->maximum, "a maximum");
        else if (word == "disabled") item->disabled = true;
        else if (word == "hidden") item->hidden = true;
        else if (word == "font") ok = c->Int(&item->font, "a font number 0 to 9", 0, 9);
        else if (word == "cmd") ok = c->Code(&item->command, "a command code");
        else if (word == "help") ok = c->Int(&item->help, "a help number");
        else if (word == "id") ok = c->Int(&item->id, "an id");
        else if (word == "group" && kindIs({"radio"})) ok = c->Int(&item->group, "a group number");
        else if (word == "menu" && kindIs({"popup", "bevel"})) ok = c->Int(&item->menu, "a menu number", 1, 32767);
        else if (word == "picture" && kindIs({"bevel"})) ok = c->Int(&item->picture, "a picture number", 1, 32767);
        else if (word == "cicn" && kindIs({"bevel"})) ok = c->Int(&item->cicn, "an icon number", 1, 32767);
        else if (word == "toggle" && kindIs({"bevel"})) item->toggle = true;
        else if (word == "single-line" && kindIs({"uedit"})) item->singleLine = true;
        else if (word == "password" && kindIs({"uedit"})) item->password = true;
        else if (word == "indeterminate" && kindIs({"progress"})) item->indeterminate = true;
        else return c->Fail("option \"" + word + "\" does not apply to " + kind + " items");
        if (!ok) return false;
    }
    // The option accepts numbers from 1, so 0 means that no menu was given.
    if (kind == "popup" && item->menu == 0) return c->Fail("popup item without \"menu ID\"");
    if (!haveRect) return c->Fail("item without a rect");
    return true;
}

// Ties error reports to one file and the set being filled. It borrows both pointers, so the file
// name and the set must outlive it.
struct Parser {
    const char* fileName;
    ResourceSet* set;
    int logErrors;
    int errors = 0;

    void Report(int line, const std::string& message)
    {
        // Gives lines like "menus:12: expected the menu title". The text is logged before it is
        // moved into the set, because it is empty or unspecified afterwards.
        std::string text = std::string(fileName) + ":" + std::to_string(line) + ": " + message;
        if (logErrors) PlatformLog(text.c_str());
        set->errors.push_back(std::move(text));
        ++errors;
    }

    // Returns true, and reports the clash, if the list already has a record with this number.
    // Callers then drop the new record, so the first definition wins.
    template <class T>
    bool Duplicate(const std::vector<T>& list, int id, const char* what, int line)
    {
        for (const T& r : list)
            if (r.id == id) {
                Report(line, std::string("duplicate ") + what + " " + std::to_string(id));
                return true;
            }
        return false;
    }
};

// The record whose body is being read.
struct Open {
    // Decides which one of the record members below is filled; "dialog" and "alert" share the
    // dialog member.
    std::string keyword;
    // Line of the record's opening, used for errors that show up only at "end" or at the end of
    // the text.
    int line = 0;
    // Set after an error in the record. Further body lines are then skipped, and "end" closes the
    // record without adding it.
    bool failed = false;
    ResourceMenuBar menuBar;
    ResourceMenu menu;
    ResourceDialog dialog;
    ResourceStrings strings;
};

} // namespace

// Appends the records found in text to set and returns the number of errors. It is in one of two
// states: with open empty a line must start a record, otherwise the line belongs to that record's
// body. Good records are kept even if others fail.
int ParseResourceText(const char* fileName, std::string_view text, ResourceSet* set, int logErrors)
{
    Parser p{fileName ? fileName : "?", set, logErrors};
    std::unique_ptr<Open> open;
    std::vector<Token> tokens;
    size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        // The last line may lack a newline; pos then moves past the end and the loop stops.
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        size_t first = line.find_first_not_of(" \t\r");
        // A # starts a comment as the first non-blank character of a line; later in the line,
        // outside quotes, Tokenize reports it. Skipped lines have already been counted, which
        // keeps reported line numbers right.
        if (first == std::string_view::npos || line[first] == '#') continue;

        std::string error;
        if (!Tokenize(line, &tokens, &error)) {
            p.Report(lineNumber, error);
            // The line might have been any part of the body, so the whole record is given up.
            if (open) open->failed = true;
            continue;
        }
        TokenCursor c{tokens, 0, {}};

        if (open) {
            // Must stand alone on its line. Something like "end menu" goes on to the body parser
            // and fails there, and the record stays open until a bare "end".
            if (c.PeekWord("end") && tokens.size() == 1) {
                if (!open->failed) {
                    if (open->keyword == "menubar") {
                        if (!p.Duplicate(set->menuBars, open->menuBar.id, "menubar", open->line))
                            set->menuBars.push_back(std::move(open->menuBar));
                    } else if (open->keyword == "menu") {
                        if (!p.Duplicate(set->menus, open->menu.id, "menu", open->line))
                            set->menus.push_back(std::move(open->menu));
                    } else if (open->keyword == "strings") {
                        if (!p.Duplicate(set->stringLists, open->strings.id, "strings", open->line))
                            set->stringLists.push_back(std::move(open->strings));
                    } else {
                        ResourceDialog& d = open->dialog;
                        bool duplicate = false;
                        // Dialogs and alerts share one list but are numbered apart, so dialog 128
                        // and alert 128 can both exist. Only the same number with the same isAlert
                        // is a clash.
                        for (const ResourceDialog& other : set->dialogs)
                            if (other.id == d.id && other.isAlert == d.isAlert) duplicate = true;
                        // The default and cancel items are named on the opening line, before any
                        // item is known, so they can be checked only here. With three items,
                        // default 4 is rejected and 3 or 0 passes.
                        int count = (int)d.items.size();
                        if (duplicate) p.Report(open->line, open->keyword + " " + std::to_string(d.id) + " defined twice");
                        else if (d.defaultItem > count || d.cancelItem > count)
                            p.Report(open->line, "default or cancel item beyond the last item");
                        else set->dialogs.push_back(std::move(d));
                    }
                }
                open.reset();
                continue;
            }
            if (open->failed) continue;
            bool ok = true;
            if (open->keyword == "menubar") {
                int id;
                ok = c.Keyword("menu") && c.Int(&id, "a menu number", 1, 32767) && c.End();
                if (ok) open->menuBar.menus.push_back(id);
            } else if (open->keyword == "menu") {
                ResourceMenuItem item;
                ok = ParseMenuItem(&c, &item);
                if (ok) open->menu.items.push_back(std::move(item));
            } else if (open->keyword == "strings") {
                std::string s;
                ok = c.String(&s, "a quoted string") && c.End();
                if (ok) open->strings.strings.push_back(std::move(s));
            } else {
                ResourceDialogItem item;
                // Items already read plus one is the number this line must carry.
                ok = ParseDialogItem(&c, (int)open->dialog.items.size() + 1, &item);
                if (ok) open->dialog.items.push_back(std::move(item));
            }
            if (!ok) {
                // One report per failed body: the later lines would mostly produce errors that
                // follow from this one.
                p.Report(lineNumber, c.error);
                open->failed = true;
            }
            continue;
        }

        std::string keyword;
        if (!c.Word(&keyword, "a record keyword")) {
            p.Report(lineNumber, c.error);
            continue;
        }
        // Built for each record line, but kept only if the record has a body; single-line records
        // go straight into the set from their own local variable.
        auto o = std::make_unique<Open>();
        o->keyword = keyword;
        o->line = lineNumber;
        bool ok = true;
        // Stays true for menubar, menu, strings, dialog and alert, whose lines run up to "end".
        // The single-line branches must clear it, or the lines after them would be taken as body.
        bool body = true;
        if (keyword == "menubar") {
            ok = c.Int(&o->menuBar.id, "the menu bar number", 0, 32767) && c.End();
        } else if (keyword == "menu") {
            ok = c.Int(&o->menu.id, "the menu number", 1, 32767) && c.String(&o->menu.title, "the menu title") && c.End();
        } else if (keyword == "strings") {
            // String lists, dialogs, windows, controls and files accept the full range of a short,
            // negative numbers included, which matches the number type of GetResource.
            ok = c.Int(&o->strings.id, "the string list number", -32768, 32767) && c.End();
        } else if (keyword == "dialog" || keyword == "alert") {
            ResourceDialog& d = o->dialog;
            d.isAlert = keyword == "alert";
            ok = c.Int(&d.id, "the number", -32768, 32767);
            // The two forms differ before the rect: dialog 128 class modal "Title" rect 0 0 100
            // 200, but alert 129 stop rect 0 0 100 200.
            if (ok && !d.isAlert) {
                ok = WindowClassFromWord(&c, &d.windowClass) && c.String(&d.title, "the title");
            } else if (ok) {
                std::string kind;
                ok = c.Word(&kind, "stop, note or caution");
                if (ok) {
                    if (kind == "stop") d.alertKind = kResourceStopAlert;
                    else if (kind == "note") d.alertKind = kResourceNoteAlert;
                    else if (kind == "caution") d.alertKind = kResourceCautionAlert;
                    else ok = c.Fail("unknown alert kind \"" + kind + "\"");
                }
            }
            ok = ok && c.RectAfterKeyword(&d.bounds);
            while (ok && !c.AtEnd()) {
                std::string w;
                // Word has stored its message in the cursor by now, so clearing ok is enough for
                // the report at the end.
                if (!c.Word(&w, "a dialog option")) ok = false;
                else if (w == "default") ok = c.Int(&d.defaultItem, "the default item", 0, 32767);
                else if (w == "cancel") ok = c.Int(&d.cancelItem, "the cancel item", 0, 32767);
                else if (w == "hidden") d.hidden = true;
                else if (w == "close") d.closeBox = true;
                else ok = c.Fail("unknown dialog option \"" + w + "\"");
            }
        } else if (keyword == "window") {
            body = false;
            ResourceWindow w;
            // The order of a window line is fixed: number, class, optional title, rect, optional
            // attrs list, optional hidden.
            ok = c.Int(&w.id, "the window number", -32768, 32767) && WindowClassFromWord(&c, &w.windowClass);
            if (ok && c.PeekString()) c.String(&w.title, "");
            ok = ok && c.RectAfterKeyword(&w.bounds);
            // Maps names to bits that are ORed together. "zoom" is hzoom and vzoom in one, so
            // "attrs close zoom" adds 1 | 6 = 7.
            static const std::pair<const char*, uint64_t> kAttributes[] = {
                {"close", 1u << 0},        {"zoom", (1u << 1) | (1u << 2)}, {"hzoom", 1u << 1},
                {"vzoom", 1u << 2},        {"collapse", 1u << 3},           {"resizable", 1u << 4},
                {"side-title", 1u << 5},   {"toolbar", 1u << 6},            {"no-activates", 1u << 17},
                {"compositing", 1u << 19}, {"standard-handler", 1u << 25},  {"live-resize", 1u << 28},
            };
            if (ok && c.PeekWord("attrs")) {
                ++c.at;
                // The list has no end mark of its own, so "hidden" has to stop it; otherwise that
                // word would be looked up as an attribute and fail.
                while (!c.AtEnd() && c.tokens[c.at].kind == kWord && c.tokens[c.at].text != "hidden") {
                    const std::string& a = c.tokens[c.at].text;
                    auto found = std::find_if(std::begin(kAttributes), std::end(kAttributes),
                                              [&](auto& k) { return a == k.first; });
                    if (found == std::end(kAttributes)) {
                        ok = c.Fail("unknown window attribute \"" + a + "\"");
                        break;
                    }
                    w.attributes |= found->second;
                    ++c.at;
                }
            }
            if (ok && c.PeekWord("hidden")) {
                ++c.at;
                w.hidden = true;
            }
            ok = ok && c.End();
            if (ok && !p.Duplicate(set->windows, w.id, "window", lineNumber)) set->windows.push_back(std::move(w));
        } else if (keyword == "control") {
            body = false;
            ResourceControl r;
            static const char* const kControlKinds[] = {"button", "checkbox", "bevel",  "popup", "scrollbar",
                                                        "placard", "icon",    "picture", "static",
                                                        "groupbox"};
            ok = c.Int(&r.id, "the control number", -32768, 32767) && c.Word(&r.kind, "the control's kind");
            if (ok && std::find_if(std::begin(kControlKinds), std::end(kControlKinds),
                                   [&](const char* k) { return r.kind == k; }) == std::end(kControlKinds))
                ok = c.Fail("unknown control kind \"" + r.kind + "\"");
            if (ok && c.PeekString()) c.String(&r.title, "");
            ok = ok && c.RectAfterKeyword(&r.bounds);
            while (ok && !c.AtEnd()) {
                std::string w;
                if (!c.Word(&w, "a control option")) ok = false;
                else if (w == "value") ok = c.Int(&r.value, "a value");
                else if (w == "min") ok = c.Int(&r.minimum, "a minimum");
                else if (w == "max") ok = c.Int(&r.maximum, "a maximum");
                else if (w == "menu") ok = c.Int(&r.menu, "a menu number", 1, 32767);
                else if (w == "picture") ok = c.Int(&r.picture, "a picture number", 1, 32767);
                else if (w == "cicn") ok = c.Int(&r.cicn, "an icon number", 1, 32767);
                else if (w == "icon") ok = c.Int(&r.icon, "an icon number", 0, 32767);
                else ok = c.Fail("unknown control option \"" + w + "\"");
            }
            // As with popup items in dialogs, 0 means that the menu option was missing.
            if (ok && r.kind == "popup" && r.menu == 0) ok = c.Fail("popup control without \"menu ID\"");
            if (ok && !p.Duplicate(set->controls, r.id, "control", lineNumber)) set->controls.push_back(std::move(r));
        } else if (keyword == "cicn" || keyword == "icns" || keyword == "ppat" || keyword == "picture" ||
                   keyword == "cursor" || keyword == "data") {
            body = false;
            ResourceFileEntry f;
            // For a data record 'CURS' is just a start value, replaced by the code read below.
            f.type = keyword == "cicn" ? 'cicn' : keyword == "icns" ? 'icns' : keyword == "ppat" ? 'ppat'
                   : keyword == "picture" ? 'PICT' : 'CURS';
            if (keyword == "data") {
                // Any other type whose bytes are a file's: the records above build their own.
                static const ResType kBuilt[] = {'STR#', 'STR ', 'MBAR', 'MENU', 'DLOG', 'ALRT', 'DITL', 'WIND', 'CNTL',
                                                 'crsr', 'cicn', 'icns', 'ppat', 'PICT', 'CURS'};
                ok = c.Code(&f.type, "the resource type");
                // Keeps one way of declaring these types. Without it a data line could add a file
                // for a type that ResourceBytes builds from records, where the file would not be
                // looked at.
                if (ok && std::find(std::begin(kBuilt), std::end(kBuilt), f.type) != std::end(kBuilt))
                    ok = c.Fail("type has a record of its own");
            }
            ok = ok && c.Int(&f.id, "the resource number", -32768, 32767) && c.String(&f.path, "the file name");
            // The path is later joined to the resources folder as it stands, so an empty name, a
            // leading slash and two dots in a row are refused. That also rules out a name like
            // "a..b".
            if (ok && (f.path.empty() || f.path[0] == '/' || f.path.find("..") != std::string::npos))
                ok = c.Fail("file name must be a path inside the resources folder");
            // Vertical comes before horizontal: "hot 8 3" gives hotV 8 and hotH 3.
            if (ok && keyword == "cursor")
                ok = c.Keyword("hot") && c.Int(&f.hotV, "the hot spot's v", 0, 255) && c.Int(&f.hotH, "the hot spot's h", 0, 255);
            ok = ok && c.End();
            if (ok) {
                bool duplicate = false;
                // Type and number together identify a file, so cicn 128 and icns 128 don't clash.
                for (const ResourceFileEntry& other : set->files)
                    if (other.type == f.type && other.id == f.id) duplicate = true;
                if (duplicate) p.Report(lineNumber, "duplicate " + keyword + " " + std::to_string(f.id));
                else set->files.push_back(std::move(f));
            }
        } else if (keyword == "end") {
            // Also reached by the "end" of an unknown record, since that record's body lines are
            // read as if they were records themselves.
            body = false;
            ok = c.Fail("\"end\" without a record");
        } else {
            // Whether an unknown record has a body cannot be known: only its line is lost.
            body = false;
            ok = c.Fail("unknown record \"" + keyword + "\"");
        }
        if (!ok) {
            p.Report(lineNumber, c.error);
            if (body) {
                o->failed = true; // skip its body up to "end"
                open = std::move(o);
            }
            continue;
        }
        if (body) open = std::move(o);
    }
    // The text ran out inside a record. It is not added, even if each of its lines was good, and
    // the error points to its opening line.
    if (open) p.Report(open->line, open->keyword + " without \"end\"");
    return p.errors;
}

// Parses the regular files directly inside the folder into one set. Returns 0 only if the folder
// can't be opened; unreadable files and parse errors still give 1, with parse errors listed in
// set->errors.
int ParseResourceFolder(const char* folderPath, ResourceSet* set, int logErrors)
{
    DIR* dir = opendir(folderPath);
    if (!dir) return 0;
    std::vector<std::string> names;
    while (struct dirent* e = readdir(dir)) {
        // Skips "." and ".." along with hidden files.
        if (e->d_name[0] == '.') continue;
        names.push_back(e->d_name);
    }
    closedir(dir);
    // readdir promises no order. As the first of two duplicates wins, sorting makes the outcome
    // the same on each run and machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string path = std::string(folderPath) + "/" + name;
        struct stat st;
        // Subfolders are passed over, not searched.
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (st.st_size > 64 * 1024 * 1024) {
            std::string text = name + ":0: file too large";
            if (logErrors) PlatformLog(text.c_str());
            set->errors.push_back(text);
            continue;
        }
        FILE* f = fopen(path.c_str(), "rb");
        if (!f) continue;
        std::string text((size_t)st.st_size, '\0');
        size_t got = fread(text.data(), 1, text.size(), f);
        fclose(f);
        // fread may return less than the size stat gave; without the cut the rest would be parsed
        // as zero bytes.
        text.resize(got);
        // All files go into the same set, so duplicates are found across files too. The returned
        // count isn't needed, because the messages are in the set.
        ParseResourceText(name.c_str(), text, set, logErrors);
    }
    return 1;
}

// --- The bundle's set ----------------------------------------------------------------------

namespace {

struct Loaded {
    ResourceSet set;
    // Means that loading was tried, not that it succeeded.
    bool loaded = false;
    // Handles given out by GetResource, which belong to this map until ReleaseResource disposes of
    // them or DetachResource hands them over.
    std::map<std::pair<ResType, int>, Handle> handles;
    // What ResError returns; the Resource Manager style calls below write it, the plain lookups
    // don't.
    OSErr lastError = noErr;
};

Loaded& LoadedResources()
{
    // Allocated once and not deleted, so no destructor runs at exit and code running that late can
    // still use the state.
    static Loaded* state = new Loaded;
    return *state;
}

// Linear search; null if nothing matches. The pointer leads into the vector, so it is invalid once
// the list grows or is replaced.
template <class T>
const T* FindById(const std::vector<T>& list, int id)
{
    for (const T& r : list)
        if (r.id == id) return &r;
    return nullptr;
}

// High byte first on any machine: 300 is 0x012C and gives 01 2C, and -1 gives FF FF.
void PutBigEndian16(std::string* out, int v)
{
    out->push_back((char)((v >> 8) & 0xFF));
    out->push_back((char)(v & 0xFF));
}

void PutPascal(std::string* out, const std::string& s)
{
    Str255 p;
    CopyCStringToPascal(s.c_str(), p);
    // p[0] is the length, so length byte plus text is p[0] + 1 bytes: "Hi" becomes 02 48 69. A
    // Str255 holds at most 255 bytes of text.
    out->append((const char*)p, p[0] + 1);
}

// The bytes a resource's handle holds; false when there is no such resource.
bool ResourceBytes(ResType type, int id, std::string* bytes)
{
    const ResourceSet& set = TheResources();
    bytes->clear();
    switch (type) {
        case 'STR#': {
            const ResourceStrings* s = FindById(set.stringLists, id);
            if (!s) return false;
            // A 16-bit count followed by the Pascal strings: "A" and "BC" give 00 02 01 41 02 42
            // 43. Count and loop share the limit of 32767, so the count matches the strings that
            // follow.
            PutBigEndian16(bytes, (int)std::min<size_t>(s->strings.size(), 32767));
            for (size_t i = 0; i < s->strings.size() && i < 32767; ++i) PutPascal(bytes, s->strings[i]);
            return true;
        }
        case 'STR ': {
            // There is no record for single strings: 'STR ' 128 is the first string of the list
            // numbered 128, and an empty list counts as not found.
            const ResourceStrings* s = FindById(set.stringLists, id);
            if (!s || s->strings.empty()) return false;
            PutPascal(bytes, s->strings[0]);
            return true;
        }
        case 'MBAR': {
            const ResourceMenuBar* m = FindById(set.menuBars, id);
            if (!m) return false;
            // Count first, then the menu numbers: menus 128 and 129 give 00 02 00 80 00 81.
            PutBigEndian16(bytes, (int)m->menus.size());
            for (int menu : m->menus) PutBigEndian16(bytes, menu);
            return true;
        }
        case 'MENU':
        case 'DLOG':
        case 'ALRT':
        case 'DITL':
        case 'WIND': {
            // A 'DITL' exists if either a dialog or an alert has the number, since items are part
            // of those records.
            bool found = type == 'MENU' ? GetResourceMenu(id) != nullptr
                       : type == 'DLOG' ? GetResourceDialog(id) != nullptr
                       : type == 'ALRT' ? GetResourceAlert(id) != nullptr
                       : type == 'DITL' ? (GetResourceDialog(id) || GetResourceAlert(id))
                                        : GetResourceWindow(id) != nullptr;
            if (!found) return false;
            // The handle holds six bytes, the type and the number, and none of the record's
            // contents: 'MENU' 128 gives 4D 45 4E 55 00 80. Code that needs the contents has to
            // use the GetResource... lookup for that record.
            for (int shift = 24; shift >= 0; shift -= 8) bytes->push_back((char)((type >> shift) & 0xFF));
            PutBigEndian16(bytes, id);
            return true;
        }
        default: {
            // What remains comes from files. 'crsr' has no records of its own and is served from
            // the cursor entry with the same number.
            std::string path = GetResourceFilePath(type == 'crsr' ? 'CURS' : type, id);
            if (path.empty()) return false;
            FILE* f = fopen(path.c_str(), "rb");
            // A listed file that can't be opened is treated like a resource that doesn't exist,
            // while an empty file succeeds with no bytes.
            if (!f) return false;
            char buffer[65536];
            size_t got;
            while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) bytes->append(buffer, got);
            fclose(f);
            return true;
        }
    }
}

} // namespace

const ResourceSet& TheResources()
{
    Loaded& s = LoadedResources();
    if (!s.loaded) {
        // Set before the work, so a failed load isn't repeated on each lookup; the set then stays
        // empty until PlatformReloadResources.
        s.loaded = true;
        std::string folder = PlatformResourcesFolderPath();
        if (folder.empty() || !ParseResourceFolder((folder + "/rsrc").c_str(), &s.set, 1))
            PlatformLog("The resource files could not be read");
    }
    return s.set;
}

int PlatformAddResourcesForTest(std::string_view text)
{
    // Makes the folder load first. Otherwise the first lookup would load it after the test's
    // records, and those would win over the folder's duplicates.
    TheResources();
    return ParseResourceText("test", text, &LoadedResources().set, 1);
}

// Drops everything read so far; the next TheResources call reads the folder again. Cached handles
// and pointers from the lookups are invalid afterwards, and records added for tests are gone.
// Detached handles are no longer in the map, so they survive.
void PlatformReloadResources()
{
    Loaded& s = LoadedResources();
    for (auto& entry : s.handles) DisposeHandle(entry.second);
    s.handles.clear();
    s.set = ResourceSet();
    s.loaded = false;
}

// Like the lookups that follow, loads the set on first use and gives null for an unknown number.
// The pointer is good until records are added or reloaded.
const ResourceMenuBar* GetResourceMenuBar(int id)
{
    return FindById(TheResources().menuBars, id);
}

const ResourceMenu* GetResourceMenu(int id)
{
    return FindById(TheResources().menus, id);
}

const ResourceDialog* GetResourceDialog(int id)
{
    // Alerts are stored in the same list, so the number alone isn't enough.
    for (const ResourceDialog& d : TheResources().dialogs)
        if (!d.isAlert && d.id == id) return &d;
    return nullptr;
}

const ResourceDialog* GetResourceAlert(int id)
{
    for (const ResourceDialog& d : TheResources().dialogs)
        if (d.isAlert && d.id == id) return &d;
    return nullptr;
}

const ResourceWindow* GetResourceWindow(int id)
{
    return FindById(TheResources().windows, id);
}

const ResourceControl* GetResourceControl(int id)
{
    return FindById(TheResources().controls, id);
}

const ResourceStrings* GetResourceStrings(int id)
{
    return FindById(TheResources().stringLists, id);
}

const ResourceFileEntry* GetResourceFileEntry(ResType type, int id)
{
    for (const ResourceFileEntry& f : TheResources().files)
        if (f.type == type && f.id == id) return &f;
    return nullptr;
}

// Returns an empty string if there is no entry or no resources folder. It doesn't check that the
// file exists, and the path is relative to the resources folder, not to the rsrc folder inside it.
std::string GetResourceFilePath(ResType type, int id)
{
    const ResourceFileEntry* f = GetResourceFileEntry(type, id);
    if (!f) return "";
    std::string folder = PlatformResourcesFolderPath();
    if (folder.empty()) return "";
    return folder + "/" + f->path;
}

// Returns the cached handle or builds a new one. Repeated calls with the same type and number get
// the same handle until it is released or detached, so its holders share the contents, changes
// included.
Handle GetResource(ResType theType, short theID)
{
    Loaded& s = LoadedResources();
    auto key = std::make_pair(theType, (int)theID);
    auto found = s.handles.find(key);
    if (found != s.handles.end()) {
        s.lastError = noErr;
        return found->second;
    }
    std::string bytes;
    if (!ResourceBytes(theType, theID, &bytes)) {
        s.lastError = resNotFound;
        return nullptr;
    }
    Handle h = nullptr;
    // PtrToHand copies the bytes into a new handle, so the local string may go away afterwards.
    if (PtrToHand(bytes.data(), &h, (long)bytes.size()) != noErr) {
        s.lastError = memFullErr;
        return nullptr;
    }
    // Marks the handle as belonging to a resource; DetachResource takes the mark off again.
    PlatformSetHandleIsResource(h, 1);
    s.handles[key] = h;
    s.lastError = noErr;
    return h;
}

Handle Get1Resource(ResType theType, short theID)
{
    // There is a single resource file, so searching just the current one is the same as searching
    // all.
    return GetResource(theType, theID);
}

namespace {
// Takes the handle out of the cache without disposing of it, so the caller decides what becomes of
// it. The map is keyed by type and number, hence the search through its values.
bool Forget(Handle h)
{
    Loaded& s = LoadedResources();
    for (auto it = s.handles.begin(); it != s.handles.end(); ++it)
        if (it->second == h) {
            s.handles.erase(it);
            return true;
        }
    return false;
}
} // namespace

void ReleaseResource(Handle theResource)
{
    Loaded& s = LoadedResources();
    // A handle that isn't in the cache, such as a detached one, is left alone and gives
    // resNotFound. The entry goes before the handle is disposed of, so GetResource can't return a
    // dead handle and builds a new one next time.
    if (!theResource || !Forget(theResource)) {
        s.lastError = resNotFound;
        return;
    }
    DisposeHandle(theResource);
    s.lastError = noErr;
}

// Passes ownership to the caller, who must dispose of the handle. A later GetResource for the same
// type and number builds a separate copy.
void DetachResource(Handle theResource)
{
    Loaded& s = LoadedResources();
    if (!theResource || !Forget(theResource)) {
        s.lastError = resNotFound;
        return;
    }
    PlatformSetHandleIsResource(theResource, 0);
    s.lastError = noErr;
}

OSErr ResError()
{
    // Reading the error doesn't clear it; it stands until the next call that sets it.
    return LoadedResources().lastError;
}

short CurResFile()
{
    return kPlatformResourceFile;
}

void UseResFile(short refNum)
{
    // There is nothing to switch, so the call just records whether the number is that of the one
    // resource file.
    LoadedResources().lastError = refNum == kPlatformResourceFile ? noErr : (OSErr)resFNotFound;
}

void GetIndString(Str255 theString, short strListID, short index)
{
    if (!theString) return;
    // Done first, so that a failure leaves an empty string and not the caller's old contents.
    theString[0] = 0;
    const ResourceStrings* s = GetResourceStrings(strListID);
    // The index counts from 1, so 1 means strings[0]. Testing for less than 1 first keeps a
    // negative index from turning into a huge size_t.
    if (!s || index < 1 || (size_t)index > s->strings.size()) {
        LoadedResources().lastError = resNotFound;
        return;
    }
    CopyCStringToPascal(s->strings[index - 1].c_str(), theString);
    LoadedResources().lastError = noErr;
}

StringHandle GetString(short stringID)
{
    // The handle is the cached 'STR ' resource, holding a Pascal string; it is shared and follows
    // the same release rules as any other from GetResource.
    return (StringHandle)GetResource('STR ', stringID);
}

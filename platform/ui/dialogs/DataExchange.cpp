/*
 * Copies values between a dialog's members and its controls, in the direction set by
 * m_bSaveAndValidate. Each exchange finds its control through controlFor, which records the id in
 * lastControl. A later failure or a following DDV_MaxChars then refers to that control. Numbers go
 * through parseInt or parseDouble on save and through formatInt or formatDouble on load. A parse
 * or range failure shows a message box and throws through Fail, which ends the whole
 * DoDataExchange pass.
 */
#include "platform/ui/dialogs/DataExchange.h"

#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/seam/Ui.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vd {

namespace {

// Replaces only the first "%1" and the first "%2". A message without a marker comes back
// unchanged, as with the empty high bound that DDV_MaxChars passes.
std::string withBounds(std::string text, const std::string& low, const std::string& high)
{
    if (const auto p = text.find("%1"); p != std::string::npos)
        text.replace(p, 2, low);
    if (const auto p = text.find("%2"); p != std::string::npos)
        text.replace(p, 2, high);
    return text;
}

[[noreturn]] void failWith(DataExchange& dx, const std::string& message)
{
    // The message box is shown before Fail throws, so the function never returns normally.
    ui::AfxMessageBox(message, MB_ICONEXCLAMATION);
    dx.Fail();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// An integer as the old class library read it: blanks, a sign, digits, then only blanks.
bool parseInt(const std::string& text, int& value)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const size_t digits = i;
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i++] - '0');
        // Stops once the magnitude passes 2147483648, the magnitude of INT_MIN, so the long long
        // never overflows however many digits follow.
        if (v > 2147483648LL)
            return false;
    }
    // No digits after the optional sign, as in "" or " -", is not a number.
    if (i == digits)
        return false;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i != text.size())
        return false;
    v = negative ? -v : v;
    // Only the positive side can be out of range here: "-2147483648" becomes INT_MIN, while
    // "2147483648" or "+2147483648" is rejected.
    if (v > 2147483647LL)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool parseDouble(const std::string& text, double& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // errno is cleared first because strtod only sets it. ERANGE marks a value outside what a
    // double holds.
    errno = 0;
    const double v = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE)
        return false;
    // strtod already skips leading blanks. Trailing blanks are allowed, and anything else after
    // the number, as in "1.5x", rejects it.
    while (*end && isBlank(*end))
        ++end;
    if (*end)
        return false;
    value = v;
    return true;
}

std::string formatDouble(double value)
{
    char buffer[64];
    // 15 significant digits in %g form, so 0.1 prints as "0.1" and values of 1e15 or more switch
    // to exponent form.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

Window* controlFor(DataExchange& dx, int id)
{
    // Recorded before the lookup, so even a missing control becomes the one UpdateData tries to
    // focus on failure.
    dx.lastControl = id;
    return dx.m_pDlgWnd->GetDlgItem(id);
}

// The shape of every exchange: the control of the id as its kind (nothing when it is missing or
// of another kind), then either saving from it or loading into it.
template <class Control, class Save, class Load>
void exchange(DataExchange& dx, int id, Save save, Load load)
{
    // dynamic_cast makes a control of the wrong kind act like a missing one.
    auto* control = dynamic_cast<Control*>(controlFor(dx, id));
    if (!control)
        return;
    if (dx.m_bSaveAndValidate)
        save(*control);
    else
        load(*control);
}

// A number in a text field: shown formatted, read back only when it parses, else the message.
template <class Number>
void exchangeNumber(DataExchange& dx, int id, Number& value, bool (*parse)(const std::string&, Number&),
                    std::string (*format)(Number), const char* message)
{
    exchange<Window>(
        dx, id,
        [&](Window& w) {
            Number parsed = 0;
            // On save the member keeps its old value when parsing fails, since failWith throws
            // before the assignment.
            if (!parse(w.GetWindowText(), parsed))
                failWith(dx, message);
            value = parsed;
        },
        [&](Window& w) { w.SetWindowText(format(value)); });
}

std::string formatInt(int value)
{
    return std::to_string(value);
}

} // namespace

DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(&dialog)
{
}

void DataExchange::Fail()
{
    throw DataExchangeFailure{};
}

void DDX_Text(DataExchange& dx, int id, std::string& value)
{
    exchange<Window>(
        dx, id, [&](Window& w) { value = w.GetWindowText(); }, [&](Window& w) { w.SetWindowText(value); });
}

void DDX_Text(DataExchange& dx, int id, int& value)
{
    exchangeNumber(dx, id, value, parseInt, formatInt, kParseIntMessage);
}

void DDX_Text(DataExchange& dx, int id, double& value)
{
    exchangeNumber(dx, id, value, parseDouble, formatDouble, kParseRealMessage);
}

void DDX_Check(DataExchange& dx, int id, int& value)
{
    exchange<Button>(
        dx, id, [&](Button& b) { value = b.GetCheck(); }, [&](Button& b) { b.SetCheck(value); });
}

void DDX_Radio(DataExchange& dx, int id, int& value)
{
    // Works on the whole group of this first button, found through the dialog that owns the
    // control. A control without an implementation or dialog is skipped.
    Window* first = controlFor(dx, id);
    if (!first || !first->impl() || !first->impl()->dialog)
        return;
    const auto group = first->impl()->dialog->groupOf(*first->impl());
    if (dx.m_bSaveAndValidate) {
        // Stays -1 when no button in the group is checked.
        value = -1;
        // The index counts every entry groupOf returns, including any whose handle is not a
        // Button.
        for (size_t i = 0; i < group.size(); ++i)
            if (auto* b = dynamic_cast<Button*>(handleOf(group[i])); b && b->GetCheck() == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
        return;
    }
    // Checks the button at index value and unchecks the rest, so -1 or an index past the group
    // leaves all unchecked.
    for (size_t i = 0; i < group.size(); ++i)
        if (auto* b = dynamic_cast<Button*>(handleOf(group[i])))
            b->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_CBIndex(DataExchange& dx, int id, int& index)
{
    exchange<ComboBox>(
        dx, id, [&](ComboBox& c) { index = c.GetCurSel(); }, [&](ComboBox& c) { c.SetCurSel(index); });
}

namespace {

bool isDropList(const Window& w)
{
    // Compares the low two style bits, which hold the combo box type, with the drop-down-list
    // type.
    return (w.GetStyle() & 0x3) == CBS_DROPDOWNLIST;
}

void loadComboText(ComboBox& c, const std::string& value, bool exact)
{
    const int found = exact ? c.FindStringExact(-1, value) : c.FindString(-1, value);
    // A match is selected. With no match, an editable combo shows the value as its text, while a
    // drop-down list loses its selection.
    if (found >= 0)
        c.SetCurSel(found);
    else if (!isDropList(c))
        c.SetWindowText(value);
    else
        c.SetCurSel(-1);
}

void exchangeComboText(DataExchange& dx, int id, std::string& value, bool exact)
{
    exchange<ComboBox>(
        dx, id, [&](ComboBox& c) { value = c.GetWindowText(); },
        [&](ComboBox& c) { loadComboText(c, value, exact); });
}

} // namespace

void DDX_CBString(DataExchange& dx, int id, std::string& value)
{
    exchangeComboText(dx, id, value, false);
}

void DDX_CBStringExact(DataExchange& dx, int id, std::string& value)
{
    exchangeComboText(dx, id, value, true);
}

void DDX_LBIndex(DataExchange& dx, int id, int& index)
{
    exchange<ListBox>(
        dx, id, [&](ListBox& l) { index = l.GetCurSel(); }, [&](ListBox& l) { l.SetCurSel(index); });
}

void DDX_LBString(DataExchange& dx, int id, std::string& value)
{
    exchange<ListBox>(
        dx, id,
        [&](ListBox& l) {
            const int sel = l.GetCurSel();
            // No selection reads as an empty string.
            value = sel >= 0 ? l.GetText(sel) : std::string();
        },
        [&](ListBox& l) { l.SetCurSel(l.FindString(-1, value)); });
}

void DDX_Control(DataExchange& dx, int id, Window& control)
{
    Window* w = controlFor(dx, id);
    // Nothing happens when the control is missing or control already shares its implementation, so
    // repeated exchanges do not attach it again.
    if (!w || control.impl() == w->impl())
        return;
    dx.m_pDlgWnd->SubclassDlgItem(id, control);
}

void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue)
{
    // Checked only on save; on load the bounds have no effect.
    if (dx.m_bSaveAndValidate && (value < minValue || value > maxValue))
        failWith(dx, withBounds(kIntRangeMessage, std::to_string(minValue), std::to_string(maxValue)));
}

void DDV_MinMaxDouble(DataExchange& dx, double value, double minValue, double maxValue)
{
    if (dx.m_bSaveAndValidate && (value < minValue || value > maxValue))
        failWith(dx, withBounds(kRealRangeMessage, formatDouble(minValue), formatDouble(maxValue)));
}

void DDV_MaxChars(DataExchange& dx, const std::string& value, int maxBytes)
{
    if (dx.m_bSaveAndValidate) {
        // The length is counted in CP932 bytes by cp932Width, not in characters.
        if (cp932Width(value) > maxBytes)
            failWith(dx, withBounds(kMaxCharsMessage, std::to_string(maxBytes), {}));
    } else if (auto* e = dynamic_cast<Edit*>(dx.m_pDlgWnd->GetDlgItem(dx.lastControl))) {
        e->SetLimitText(maxBytes);
    }
}

} // namespace vd

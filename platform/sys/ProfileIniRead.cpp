// The profile's INI text read as QSettings reads it: lines joined by a "\" before their end or
// inside quotes, ";" comments, sections gathered by name (a name met twice continues the first),
// "%XX", "%UXXXX" and "\" in names, C escapes, quotes and comma lists in values, and the "@" forms
// of values QSettings writes for what is not plain text.
#include "platform/sys/ProfileIni.h"
#include "platform/sys/ProfileVariantStream.h"

#include <QByteArrayView>
#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>

namespace vd {
namespace {

// Value of one hex digit, -1 for any other byte; the "\x" escapes of unescapedValue read digits
// through it until it answers -1.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Value of one octal digit, -1 otherwise; unescapedValue reads "\101" through it as 1*64 + 0*8 + 1
// = 65, "A".
int octValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// Line ends count as blanks, so skipping blanks before a line also passes over empty lines.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The only bytes nextLine must look at; the inner loop passes over all others without a check per
// case.
bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// The next logical line from `pos`: its start and length, the position of its first "=" outside
// quotes (-1 when none). Blank lines and whole-line comments are skipped; a ";" outside quotes
// ends the line. False at the end of the text.
bool nextLine(QByteArrayView data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLength, qsizetype& equals)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equals = -1;
    lineStart = pos;
    // Leading blanks and empty lines never belong to the line, so its start is a byte that
    // matters.
    while (lineStart < size && isSpace(data[lineStart]))
        ++lineStart;
    qsizetype i = lineStart;
    while (i < size) {
        char c = data[i];
        while (!isSpecial(c)) {
            if (++i == size)
                goto end;
            c = data[i];
        }
        ++i;
        if (c == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            // A line end that is the line's first byte moves the start past it instead of ending
            // an empty line.
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Outside quotes a line end ends the line; `i` is left on it so the next call
                // starts there and skips it as a blank. Inside quotes it stays part of the line.
                --i;
                goto end;
            }
        } else if (c == '\\') {
            if (i < size) {
                // The escaped byte is taken with the backslash, so an escaped "=", quote or ";"
                // neither splits the key nor toggles quotes; a backslash before "\r\n" or "\n\r"
                // takes both bytes and joins the next line.
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            // A ";" as a line's first byte makes a comment: the rest of that line and the blanks
            // after it are skipped, and the search goes on for the next line.
            if (i == lineStart + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                // A ";" after text, outside quotes, ends the line; `i` stays on it so the next
                // call sees it at a line start and skips it as a comment.
                --i;
                goto end;
            }
        }
    }
end:
    pos = i;
    lineLength = i - lineStart;
    // At the end of the text with nothing left, the length is zero and the caller's loop stops.
    return lineLength > 0;
}

// A section or key name: "\" is "/", "%XX" and "%UXXXX" are characters.
QString unescapedKey(QByteArrayView key)
{
    // Decoded before unescaping, so "%XX" and "%UXXXX" give UTF-16 code units: "a%20b" is "a b",
    // "%U00E9" is "é".
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = decoded[i].unicode();
        if (c == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A "%" as the last character stays as it is.
        if (c != '%' || i == size - 1) {
            result += QChar(c);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded[i + 1] == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits > size ? 0 : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        // Too few characters or characters that are not hex keep the "%" itself, and the scan goes
        // on from the next character.
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Only blanks at or after `limit` are removed, so a tab written as "\t" before the limit is kept.
void chopTrailingBlanks(QString& text, qsizetype limit)
{
    qsizetype n = text.size() - 1;
    while (n >= limit && (text[n] == QLatin1Char(' ') || text[n] == QLatin1Char('\t')))
        text.truncate(n--);
}

// A value: one text, or a list where commas stand outside quotes (then true, in `list`).
bool unescapedValue(QByteArrayView text, QString& value, QStringList& list)
{
    // Each pair is the letter after a backslash and the character it stands for.
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    char16_t code = 0;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);

skipBlanks:
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
normal:
    // Each return here protects what the value already holds from the trailing-blank chop, such as
    // a blank made by an escape.
    chopLimit = value.size();
    while (i < text.size()) {
        switch (text[i]) {
        case '\\': {
            ++i;
            // A backslash as the last byte is dropped.
            if (i >= text.size())
                goto end;
            const char c = text[i++];
            for (const auto& escape : escapes) {
                if (c == escape[0]) {
                    value += QLatin1Char(escape[1]);
                    goto normal;
                }
            }
            if (c == 'x') {
                code = 0;
                // "\x" with no hex digit after it adds nothing; an escape letter not handled here
                // is dropped the same way.
                if (i >= text.size())
                    goto end;
                if (hexValue(text[i]) != -1)
                    goto hex;
            } else if (const int o = octValue(c); o != -1) {
                code = char16_t(o);
                goto octal;
            } else if (c == '\n' || c == '\r') {
                if (i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != c)
                    ++i;
            }
            chopLimit = value.size();
            break;
        }
        case '"':
            // Quotes are not kept. After a closing quote, blanks are skipped, and a quoted item is
            // never chopped at its end.
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                goto skipBlanks;
            break;
        case ',':
            if (!inQuotes) {
                // A comma outside quotes ends an item: "a , b" gives "a" (blank chopped) and "b"
                // (blank skipped). The first comma turns the value into a list.
                if (!quoted)
                    chopTrailingBlanks(value, chopLimit);
                if (!isList) {
                    isList = true;
                    list.clear();
                }
                list.append(value);
                value.clear();
                quoted = false;
                ++i;
                goto skipBlanks;
            }
            [[fallthrough]];
        default: {
            qsizetype j = i + 1;
            // Copies a run of text up to the next byte that needs handling. For a comma inside
            // quotes, the comma is the first byte of the run.
            while (j < text.size() && text[j] != '\\' && text[j] != '"' && text[j] != ',')
                ++j;
            value += fromUtf8(text.first(j).sliced(i));
            i = j;
        }
        }
    }
    if (!quoted)
        chopTrailingBlanks(value, chopLimit);
    goto end;

hex:
    if (i >= text.size()) {
        value += QChar(code);
        goto end;
    }
    if (const int h = hexValue(text[i]); h != -1) {
        // Any number of hex digits are read; only the low 16 bits stay, so "\x41" is "A".
        code = char16_t((code << 4) + h);
        ++i;
        goto hex;
    }
    value += QChar(code);
    goto normal;

octal:
    if (i >= text.size()) {
        value += QChar(code);
        goto end;
    }
    if (const int o = octValue(text[i]); o != -1) {
        code = char16_t((code << 3) + o);
        ++i;
        goto octal;
    }
    value += QChar(code);
    goto normal;

end:
    // The item after the last comma ends the list; for a single text the answer is false and only
    // `value` holds it.
    if (isList)
        list.append(value);
    return isList;
}

// "@Rect(1 2 3 4)": the arguments between the parenthesis at `open` and the last character.
QStringList splitArguments(const QString& text, qsizetype open)
{
    // Each space starts a new item, and ")" adds the last one: "@Size(3 4)" with `open` 5 gives
    // "3" and "4". A double space adds an empty item, so the count check in valueOfText fails.
    QStringList result;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(')')) {
            result.append(item);
        } else if (c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

QVariant valueOfText(const QString& text, int& refusedStreams)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        // "@ByteArray(" is 11 characters; the text between the parentheses becomes Latin-1 bytes.
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return QStringView(text).sliced(8).chopped(1).toString();
        if (text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("))) {
            // The second character tells the two prefixes apart: "@DateTime(" is 10 characters and
            // is read with a later stream version than "@Variant(".
            const bool dateTime = text.at(1) == QLatin1Char('D');
            QByteArray bytes = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
            const QDataStream::Version version = dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0;
            // A stream that would make Qt reserve more than its bytes hold reads as no value.
            if (!variantStreamIsBounded(bytes, version)) {
                ++refusedStreams;
                return QVariant();
            }
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(version);
            QVariant result;
            stream >> result;
            return result;
        }
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArguments(text, 5);
            // A wrong count of arguments falls through and keeps the whole text, "@" included; an
            // argument that is not a number reads as 0.
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArguments(text, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArguments(text, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return text;
}

QVariant valueOfList(const QStringList& list, int& refusedStreams)
{
    // While each item is plain text or "@@"-escaped, the list stays a string list with one "@"
    // removed from each escaped item: "@@a", "b" gives "@a", "b".
    QStringList texts = list;
    for (QString& text : texts) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        // An item that starts with a single "@" turns the whole list into a QVariantList. Every
        // original item is then read by valueOfText, so "@Size(1 2)", "b" gives a QSize and a
        // text.
        if (text.size() < 2 || text.at(1) != QLatin1Char('@')) {
            QVariantList values;
            for (const QString& item : list)
                values.append(valueOfText(item, refusedStreams));
            return values;
        }
        text.remove(0, 1);
    }
    return texts;
}

void readSection(const QString& section, QByteArrayView data, ProfileEntries& entries, int& refusedStreams)
{
    qsizetype pos = 0, lineStart = 0, lineLength = 0, equals = -1;
    QStringList list;
    while (nextLine(data, pos, lineStart, lineLength, equals)) {
        if (equals == -1)
            continue;
        const QByteArrayView line = data.sliced(lineStart, lineLength);
        equals -= lineStart;
        QString value;
        const QVariant stored = unescapedValue(line.sliced(equals + 1), value, list)
                                    ? valueOfList(list, refusedStreams)
                                    : valueOfText(value, refusedStreams);
        // Keys are trimmed and unescaped, then prefixed with "Section/". When a key appears again,
        // the later line replaces the earlier one.
        entries.insert(section + unescapedKey(line.first(equals).trimmed()), stored);
    }
}

} // namespace

// Reads in two passes: first the text is split into sections at lines starting with "[", then each
// section's gathered text is read for its entries.
ProfileEntries profileEntriesOf(QByteArrayView data, int* refusedStreams)
{
    // Each section's lines, sections of one name joined in the order met.
    QMap<QString, QByteArray> sections;
    QString section;
    qsizetype sectionStart = 0;
    qsizetype lineStart = 0, lineLength = 0, equals = -1;
    // A byte-order mark is passed over when looking for a section's name, but stays in the text
    // of the section before the first name, where decoding drops one mark before a key.
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    const auto flush = [&] {
        // Appends the bytes from the current section's start up to the header just found to the
        // section of that name. After the last call this runs to the end of the text.
        QByteArray& lines = sections[section];
        if (!lines.isEmpty())
            lines.append('\n');
        lines += data.first(lineStart).sliced(sectionStart);
    };
    while (nextLine(data, pos, lineStart, lineLength, equals)) {
        const QByteArrayView line = data.sliced(lineStart, lineLength);
        if (!line.startsWith('['))
            continue;
        flush();
        qsizetype close = line.indexOf(']');
        // A header without "]" takes the whole rest of its line as its name.
        if (close < 0)
            close = lineLength;
        const QByteArrayView name = line.first(close).sliced(1).trimmed();
        // "[general]" in any case holds top-level keys with no prefix; "[%general]" is how a
        // section really named "general" is written.
        if (name.compare("general", Qt::CaseInsensitive) == 0) {
            section.clear();
        } else {
            section = name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.sliced(1))
                                                                          : unescapedKey(name);
            section += QLatin1Char('/');
        }
        // A section's text starts after its header line.
        sectionStart = pos;
    }
    flush();
    ProfileEntries entries;
    int refused = 0;
    // Sections are read in QMap order. A top-level key "a\b" and key "b" in section "a" both
    // become "a/b"; section "a" comes after the empty name, so its value wins.
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        readSection(it.key(), *it, entries, refused);
    if (refusedStreams)
        *refusedStreams = refused;
    return entries;
}

} // namespace vd

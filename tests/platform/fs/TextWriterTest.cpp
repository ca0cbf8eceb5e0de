#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/ReplacementFiles.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/fs/TextLines.h"
#include "platform/fs/TextWriter.h"
#include "platform/sys/ExecutableFolder.h"
#include "platform/text/Cp932.h"
#include "tests/platform/fs/FsTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HeldFileLock.h"
#include "tests/support/ReleasedProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using vd::test::readBytes;
using vd::test::scratchFolder;
using vd::test::win;
using vd::test::writeBytes;

namespace {

size_t entriesIn(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Runs `work` in a process of its own (another window) and waits for it: whether it succeeded.
template <class Work>
bool inAnotherProcess(Work work)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool appendLine(const fs::path& path, std::string_view line)
{
    vd::TextWriter writer;
    return writer.open(win(path), vd::WriteMode::Append) && writer.writeLine(line) && writer.close();
}

TEST(TextWriter, WritesCp932WithCrLf)
{
    const fs::path path = scratchFolder() / "OUT.DAT";
    vd::TextWriter writer;
    ASSERT_TRUE(writer.open(win(path), vd::WriteMode::Replace));
    EXPECT_TRUE(writer.writeLine("表ソ～ﾎﾟ"));
    EXPECT_TRUE(writer.write("a😀"));   // CP932 has no emoji: "?" and the write goes on
    EXPECT_TRUE(writer.writeLine("b"));
    EXPECT_TRUE(writer.writeRawLine("\xED\x40"));
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(readBytes(path), "\x95\x5C\x83\x5C\x81\x60\xCE\xDF\r\na?b\r\n\xED\x40\r\n");
}

TEST(TextWriter, AppendsWithoutTruncating)
{
    struct Case {
        std::string before;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"a\r\n", "a\r\nb\r\n"},
        {"", "b\r\n"},
        {"a", "a\r\nb\r\n"},       // the last line gets its end instead of being joined
        {"a\r", "a\r\nb\r\n"},
        {"a\n", "a\nb\r\n"},
        {"a\r\n\x1A", "a\r\nb\r\n"}, // an old end-of-text mark would hide what follows
        // A mark with bytes after it ends the text for every reader: the line goes before it,
        // and the mark and what follows it stay as they were.
        {"a\r\n\x1Ahidden\r\n", "a\r\nb\r\n\x1Ahidden\r\n"},
        {"a\x1A\x1A", "a\r\nb\r\n\x1A\x1A"},
        {"\x1A\r\n", "b\r\n\x1A\r\n"},
    };
    const fs::path path = scratchFolder() / "PNTFILE.DAT";
    for (const vd::WriteMode mode : {vd::WriteMode::Append, vd::WriteMode::AppendExisting}) {
        for (const Case& c : cases) {
            writeBytes(path, c.before);
            vd::TextWriter writer;
            ASSERT_TRUE(writer.open(win(scratchFolder()) + "\\pntfile.dat", mode));
            writer.writeLine("b");
            ASSERT_TRUE(writer.close());
            EXPECT_EQ(readBytes(path), c.after) << testing::PrintToString(c.before);
        }
    }
    EXPECT_EQ(entriesIn(scratchFolder()), 1u);
}

TEST(TextWriter, AppendCreatesOrRefusesAMissingFile)
{
    const fs::path created = scratchFolder() / "new.dat";
    vd::TextWriter writer;
    ASSERT_TRUE(writer.open(win(created), vd::WriteMode::Append));
    writer.writeLine("一");
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(readBytes(created), "\x88\xEA\r\n");

    const fs::path refused = scratchFolder() / "BINDER.DAT";
    EXPECT_FALSE(writer.open(win(refused), vd::WriteMode::AppendExisting));
    EXPECT_FALSE(writer.writeLine("x"));
    EXPECT_FALSE(writer.close());
    EXPECT_FALSE(fs::exists(refused));
    EXPECT_FALSE(writer.open(win(scratchFolder() / "nofolder" / "a.dat"), vd::WriteMode::Append));
    EXPECT_FALSE(writer.open(win(scratchFolder()), vd::WriteMode::Append)); // a folder
}

// An append that runs into a full disk (a file-size limit, at every byte it can be cut at) is
// taken back and told: the file keeps its old bytes whatever the append changed first (a last
// line ended, an end-of-text mark written over), and a file the append made goes again. The
// first limit that lets it through is the new file's size.
TEST(TextWriter, AFailedAppendLeavesTheFileByteForByte)
{
    const std::string line = "地点 34.2836 135.3012 寺社 c:\\memo\\ten.txt";
    const std::string record = vd::utf8ToCp932(line) + "\r\n";
    struct Case {
        const char* name;
        std::optional<std::string> before;
        std::string after;
    };
    const Case cases[] = {
        {"ended lines", "a\r\n", "a\r\n" + record},
        {"a last line without its end", "a", "a\r\n" + record},
        {"a last line ended by CR only", "a\r", "a\r\n" + record},
        {"an end-of-text mark", "a\r\n\x1A", "a\r\n" + record},
        {"a mark after a line without its end", "a\x1A", "a\r\n" + record},
        {"only a mark", "\x1A", record},
        {"a mark with bytes after it", "a\r\n\x1Ax", "a\r\n" + record + "\x1Ax"},
        {"empty", "", record},
        {"missing", std::nullopt, record},
    };
    const fs::path folder = scratchFolder() / "full";
    const fs::path path = folder / "history.dat";
    fs::create_directories(folder);
    for (const Case& c : cases) {
        for (rlim_t limit = 0; limit <= c.after.size(); ++limit) {
            fs::remove(path);
            if (c.before)
                writeBytes(path, *c.before);
            bool written = false;
            {
                testsupport::FileSizeLimit bound(limit);
                vd::TextWriter writer;
                if (writer.open(win(path), vd::WriteMode::Append)) {
                    writer.writeLine(line);
                    written = writer.close();
                }
            }
            EXPECT_EQ(written, limit == c.after.size()) << c.name << ", cut at " << limit;
            if (written)
                EXPECT_EQ(readBytes(path), c.after) << c.name;
            else if (c.before)
                EXPECT_EQ(readBytes(path), *c.before) << c.name << ", cut at " << limit;
            else
                EXPECT_FALSE(fs::exists(path)) << c.name << ", cut at " << limit;
        }
    }
    EXPECT_EQ(entriesIn(folder), 1u);
}

// Two windows append to one list file at once: the first opens it, the second appends its line
// and closes, then the first writes. Each append goes at the file's end as it is when written,
// and a failed one takes back only its own bytes: every line reported written stays.
TEST(TextWriter, OverlappingAppendsOfTwoProcessesKeepEveryLineWritten)
{
    struct Case {
        const char* name;
        std::string before;
        rlim_t firstLimit;
        std::string after;
    };
    const Case cases[] = {
        {"a file ending in Ctrl-Z", "a\r\n\x1A", RLIM_INFINITY, "a\r\nB-line\r\nA-line\r\n"},
        {"a last line without its end", "a", RLIM_INFINITY, "a\r\nB-line\r\nA-line\r\n"},
        {"the first cut by a size limit", "a\r\n", 14, "a\r\nB-line\r\n"},
        {"the first cut, the file ending in Ctrl-Z", "a\r\n\x1A", 14, "a\r\nB-line\r\n"},
    };
    const fs::path path = scratchFolder() / "PNTFILE.DAT";
    for (const Case& c : cases) {
        writeBytes(path, c.before);
        vd::TextWriter first;
        ASSERT_TRUE(first.open(win(path), vd::WriteMode::Append)) << c.name;
        EXPECT_TRUE(inAnotherProcess([&] { return appendLine(path, "B-line"); })) << c.name;
        first.writeLine("A-line");
        const bool written = testsupport::UnderFileSizeLimit(c.firstLimit, [&] { return first.close(); });
        EXPECT_EQ(written, c.firstLimit == RLIM_INFINITY) << c.name;
        EXPECT_EQ(readBytes(path), c.after) << c.name;
    }
    EXPECT_EQ(entriesIn(scratchFolder()), 1u);
}

// Several windows add lines to one list at the same moment, each line in an append of its own (a
// registration) or in a rewrite of the whole list of its own (a deletion or an update followed by
// the next): every line reported written is in the file once and whole, each window's in the
// order it wrote them. A rewrite waits for its lock however often the other windows replace the
// file meanwhile, and an append beside rewrites never gives up either.
TEST(TextWriter, ListWritesOfManyProcessesAtOnceKeepEveryLine)
{
    struct Windows {
        int count;
        int lines;
        bool rewrite;
    };
    struct Case {
        const char* name;
        std::vector<Windows> windows;
    };
    const Case cases[] = {
        {"eight appending", {{8, 200, false}}},
        {"two rewriting back to back", {{2, 300, true}}},
        {"three appending beside one rewriting", {{3, 400, false}, {1, 300, true}}},
    };
    const fs::path path = scratchFolder() / "history.dat";
    const std::string appender = (vd::executableFolder() / "text-appender").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, "head\r\n");
        testsupport::StartingGate gate;
        std::vector<int> linesOf; // by window
        std::vector<std::unique_ptr<testsupport::ReleasedProcess>> windows;
        for (const Windows& kind : c.windows)
            for (int w = 0; w < kind.count; ++w) {
                std::vector<std::string> arguments{win(path), "window" + std::to_string(linesOf.size()),
                                                   std::to_string(kind.lines)};
                if (kind.rewrite)
                    arguments.push_back("rewrite");
                linesOf.push_back(kind.lines);
                windows.push_back(std::make_unique<testsupport::ReleasedProcess>(appender, arguments, gate));
            }
        for (auto& window : windows)
            ASSERT_TRUE(window->waitUntilReady());
        gate.release();
        for (auto& window : windows)
            EXPECT_TRUE(window->ended()) << "every line reported written";

        const std::string bytes = readBytes(path);
        ASSERT_TRUE(bytes.starts_with("head\r\n"));
        const int windowCount = static_cast<int>(linesOf.size());
        std::vector<std::vector<int>> seen;
        for (int lines : linesOf)
            seen.emplace_back(std::size_t(lines), 0);
        std::vector<int> last(linesOf.size(), -1);
        int garbled = 0;
        int outOfOrder = 0;
        for (std::size_t at = 6; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << "the file ends with a whole line";
            const std::string line = bytes.substr(at, end - at);
            at = end + 2;
            int window = -1;
            int n = -1;
            char rest = 0;
            if (std::sscanf(line.c_str(), "window%d %d%c", &window, &n, &rest) != 2 || window < 0 ||
                window >= windowCount || n < 0 || n >= linesOf[std::size_t(window)] ||
                line != "window" + std::to_string(window) + " " + std::to_string(n)) {
                ++garbled;
                continue;
            }
            ++seen[std::size_t(window)][std::size_t(n)];
            outOfOrder += n <= last[std::size_t(window)];
            last[std::size_t(window)] = n;
        }
        int missing = 0;
        int repeated = 0;
        for (const std::vector<int>& lines : seen)
            for (int count : lines) {
                missing += count == 0;
                repeated += count > 1;
            }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(garbled, 0);
        EXPECT_EQ(repeated, 0);
        EXPECT_EQ(outOfOrder, 0);
        EXPECT_EQ(entriesIn(scratchFolder()), 1u) << "no temporary file left";
    }
}

// Lines that are not changed keep their bytes, even those that do not survive CP932 -> UTF-8
// -> CP932 (an NEC-selected IBM extension, an invalid byte) and lines ending in LF only.
TEST(TextLines, RewriteKeepsUntouchedLinesByteForByte)
{
    const std::string nec = "\xED\x40\x83\x5C";      // 纊ソ
    const std::string invalid = "abc\x80\xFF\x85\x40"; // bytes CP932 does not define
    ASSERT_NE(vd::utf8ToCp932(vd::cp932ToUtf8(nec)), nec);
    ASSERT_NE(vd::utf8ToCp932(vd::cp932ToUtf8(invalid)), invalid);

    const fs::path path = scratchFolder() / "MENUFILE.DAT";
    writeBytes(path, nec + "\r\nchange me\n" + invalid + "\r\n\xB6\xC5\n" + "last");
    std::optional<vd::TextLines> lines = vd::TextLines::read(win(path));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 5u);
    EXPECT_EQ(lines->text(1), "change me");
    EXPECT_TRUE(lines->setText(1, "変更"));
    EXPECT_TRUE(lines->insertText(5, "末尾"));
    EXPECT_TRUE(lines->erase(4));
    EXPECT_FALSE(lines->erase(9));
    EXPECT_FALSE(lines->setText(9, "x"));
    ASSERT_TRUE(lines->write(win(path)));

    EXPECT_EQ(readBytes(path), nec + "\r\n\x95\xCF\x8D\x58\r\n" + invalid + "\r\n\xB6\xC5\r\n\x96\x96\x94\xF6\r\n");
    EXPECT_EQ(entriesIn(scratchFolder()), 1u); // no temporary file left
}

// A Ctrl-Z ends the lines a rewrite reads; the mark and whatever follows it are written back
// after them as they were. A mark that only ends the file is dropped, as before.
TEST(TextLines, RewriteKeepsTheBytesFromAnEndMarkOn)
{
    const fs::path path = scratchFolder() / "history.dat";
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"a\r\nb\r\n\x1Ahidden\r\nmore", "b\r\n\x1Ahidden\r\nmore"},
        {"a\r\nb\x1A\r\n", "b\r\n\x1A\r\n"},
        {"a\r\nb\r\n\x1A", "b\r\n"},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.before);
        std::optional<vd::TextLines> lines = vd::TextLines::read(win(path));
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), 2u);
        EXPECT_TRUE(lines->erase(0));
        ASSERT_TRUE(lines->write(win(path)));
        EXPECT_EQ(readBytes(path), c.after) << testing::PrintToString(c.before);
    }
}

TEST(TextLines, RewriteKeepsPermissions)
{
    const fs::path path = scratchFolder() / "list.dat";
    writeBytes(path, "a\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    vd::TextLines lines;
    lines.appendText("b");
    ASSERT_TRUE(lines.write(win(path)));
    EXPECT_EQ(readBytes(path), "b\r\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The write runs into the process's file-size limit (which binds root too): the replacement is
// cut short, so the old file must stay as it was and no temporary file may remain.
TEST(TextLines, FailedRewriteLeavesTheOldFileWhole)
{
    const fs::path path = scratchFolder() / "PLACES.DAT";
    std::string old;
    for (int i = 0; i < 100; ++i)
        old += "old line " + std::to_string(i) + "\r\n";
    writeBytes(path, old);

    std::optional<vd::TextLines> lines = vd::TextLines::read(win(path));
    ASSERT_TRUE(lines);
    for (int i = 0; i < 1000; ++i)
        lines->appendText("新しい行 " + std::to_string(i));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = lines->write(win(path));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(entriesIn(scratchFolder()), 1u);
}

TEST(TextLines, AbandonedOrImpossibleRewriteLeavesTheOldFile)
{
    const fs::path path = scratchFolder() / "ROUTMSTR.DAT";
    writeBytes(path, "old\r\n");
    {
        vd::TextWriter writer;
        ASSERT_TRUE(writer.open(win(path), vd::WriteMode::Replace));
        writer.writeLine("new");
        // Leaves scope without close(): nothing is replaced.
    }
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(entriesIn(scratchFolder()), 1u);

    // The "folder" of the target is a file: nothing can be written there.
    vd::TextLines lines;
    lines.appendText("x");
    EXPECT_FALSE(lines.write(win(path / "inner.dat")));
    EXPECT_FALSE(lines.write(win(scratchFolder())));
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_FALSE(vd::TextLines::read(win(scratchFolder() / "missing.dat")));
}

// A rewrite writes only a file it read whole: one with a line past the reader's limit, or more
// than that after a Ctrl-Z, stays byte for byte and the problem says why; a missing file is made.
TEST(TextFileRewrite, AFileNotReadWholeIsNeverWrittenAndSaysWhy)
{
    using Kind = vd::RewriteProblem::Kind;
    const std::string huge((1 << 20) + 1, 'x');
    struct Case {
        const char* name;
        std::optional<std::string> before;
        Kind kind;
        std::size_t line;
    };
    const Case cases[] = {
        {"whole", "a\r\nb\r\n", Kind::None, 0},
        {"missing", std::nullopt, Kind::Missing, 0},
        {"a long third line", "a\r\nb\r\n" + huge + "\r\nc\r\n", Kind::LongLine, 3},
        {"a long last line without its end", "a\r\n" + huge, Kind::LongLine, 2},
        {"too much after a Ctrl-Z", "a\r\n\x1A" + huge, Kind::LongTail, 0},
    };
    const fs::path path = scratchFolder() / "BINDER.DAT";
    for (const Case& c : cases) {
        fs::remove(path);
        if (c.before)
            writeBytes(path, *c.before);
        vd::TextFileRewrite rewrite(win(path));
        EXPECT_EQ(rewrite.problem().kind, c.kind) << c.name;
        EXPECT_EQ(rewrite.problem().line, c.line) << c.name;
        EXPECT_EQ(rewrite.readWhole(), c.kind == Kind::None) << c.name;
        rewrite.lines().appendText("z");
        const bool writable = c.kind == Kind::None || c.kind == Kind::Missing;
        EXPECT_EQ(rewrite.write(), writable) << c.name;
        EXPECT_TRUE(readBytes(path) == (writable ? c.before.value_or("") + "z\r\n" : *c.before)) << c.name;
        EXPECT_EQ(entriesIn(scratchFolder()), 1u) << c.name;
    }
    EXPECT_EQ(vd::rewriteProblemText({Kind::LongLine, 3}), "3 行目が長すぎます(1 MB を超えています)。");

    // A folder in the file's place cannot be read.
    vd::TextFileRewrite folder(win(scratchFolder()));
    EXPECT_EQ(folder.problem().kind, Kind::Unreadable);
    EXPECT_FALSE(folder.write());
}

// A file the user marked read-only (no write bit for anyone; its folder writable, so a rename
// could replace it) is neither rewritten nor replaced nor appended to, also when root runs the
// program: its bytes and its mode stay, and a rewrite says why.
TEST(TextFileRewrite, AReadOnlyFileIsLeftAsItIsAndSaysSo)
{
    const fs::path path = scratchFolder() / "history.dat";
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const struct {
        const char* name;
        std::string before;
        std::function<bool()> write;
    } cases[] = {
        {"rewrite", "寺\r\n",
         [&] {
             vd::TextFileRewrite rewrite(win(path));
             EXPECT_TRUE(rewrite.readWhole());
             rewrite.lines().setText(0, "TEST");
             const bool written = rewrite.write();
             EXPECT_EQ(vd::rewriteProblemText(rewrite.problem()), "ファイルが読み取り専用です。");
             return written;
         }},
        {"replace", "寺\r\n",
         [&] {
             vd::TextWriter writer;
             return writer.open(win(path), vd::WriteMode::Replace) && writer.writeLine("TEST") && writer.close();
         }},
        {"append", "寺\r\n", [&] { return appendLine(path, "TEST"); }},
        {"append before an inner Ctrl-Z", "寺\r\n\x1A;\r\n", [&] { return appendLine(path, "TEST"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        writeBytes(path, c.before);
        fs::permissions(path, readOnly);
        EXPECT_FALSE(c.write());
        EXPECT_EQ(readBytes(path), c.before);
        EXPECT_EQ(fs::status(path).permissions(), readOnly);
        EXPECT_EQ(entriesIn(scratchFolder()), 1u);
    }
}

// Another window's rewrite holds the lock, and the file it waits on is replaced before the lock
// comes: with no time left to follow the name, the rewrite neither reads nor writes and says why.
TEST(TextFileRewrite, ALockNotHadReadsAndWritesNothing)
{
    const fs::path path = scratchFolder() / "BINDER.DAT";
    writeBytes(path, "a\r\n");
    auto other = std::make_unique<vd::AppendLock>(path.string());
    ASSERT_TRUE(other->held());
    vd::RewriteProblem problem;
    std::size_t linesRead = 0;
    bool written = true;
    const testsupport::LockWaitTicks waiting;
    std::thread window([&] {
        vd::TextFileRewrite rewrite(win(path), std::chrono::milliseconds(0));
        problem = rewrite.problem();
        linesRead = rewrite.lines().size();
        rewrite.lines().appendText("late");
        written = rewrite.write();
    });
    // The other window replaces the file once this one waits for its lock.
    EXPECT_TRUE(waiting.waitSeen());
    vd::TextLines replaced;
    replaced.appendText("a");
    replaced.appendText("b");
    EXPECT_TRUE(replaced.write(win(path)));
    other.reset();
    window.join();
    EXPECT_EQ(problem.kind, vd::RewriteProblem::Kind::Locked);
    EXPECT_EQ(linesRead, 0u);
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(path), "a\r\nb\r\n");
}

// A save killed mid-write leaves its temporary file; the next start removes those of this writer
// (in the folder and the folders inside it) and nothing that only looks like one.
TEST(FileSink, LeftReplacementsAreRemovedAndNothingElse)
{
    const fs::path top = scratchFolder() / "home";
    const struct {
        const char* path;
        bool removed;
    } cases[] = {
        {".DddPFile.dat.0123456789abcdef.tmp", true},
        {"PALETTE/.PALETTE.DAT.fedcba9876543210.tmp", true},
        {"a/b/.deep.dat.0123456789abcdef.tmp", false}, // deeper than the folders inside it
        {".DddPFile.dat.0123456789ABCDEF.tmp", false}, // upper-case digits: not ours
        {".DddPFile.dat.0123456789abcde.tmp", false},  // 15 digits
        {"DddPFile.dat.0123456789abcdef.tmp", false},  // no leading dot
        {".notes.tmp", false},
        {"DddPFile.dat", false},
    };
    for (const auto& c : cases)
        writeBytes(top / c.path, "x");
    vd::removeLeftReplacements(top.string());
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(top / c.path), !c.removed) << c.path;
}

// Another window is writing a replacement while this one clears left-overs: its temporary file
// stays, and its save ends whole.
TEST(FileSink, ALiveReplacementOfAnotherProcessIsNoLeftOver)
{
    const fs::path folder = scratchFolder() / "live";
    const fs::path path = folder / "DddPFile.dat";
    fs::create_directories(folder / "PALETTE");
    writeBytes(path, "old\r\n");
    int written[2];
    int cleared[2];
    ASSERT_EQ(pipe(written), 0);
    ASSERT_EQ(pipe(cleared), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        vd::TextWriter writer;
        char go = 0;
        const bool ok = writer.open(win(path), vd::WriteMode::Replace) && writer.writeLine("new") &&
                        ::write(written[1], "w", 1) == 1 && read(cleared[0], &go, 1) == 1 && writer.close();
        _exit(ok ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    // The other process is let go whatever is found, so that it never waits for ever.
    char mark = 0;
    EXPECT_EQ(read(written[0], &mark, 1), 1);
    EXPECT_EQ(entriesIn(folder), 3u) << "the file, PALETTE and the temporary file";
    vd::removeLeftReplacements(folder.string());
    EXPECT_EQ(entriesIn(folder), 3u);
    EXPECT_EQ(::write(cleared[1], "c", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other window's save";
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_EQ(entriesIn(folder), 2u);
    for (int fd : {written[0], written[1], cleared[0], cleared[1]})
        close(fd);
}

} // namespace

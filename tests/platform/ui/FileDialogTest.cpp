// File dialogs: the old filter form, the scripted answers with the request recorded, a child
// panel that follows the selection, the Qt dialog giving a Windows-form path, its words and its
// columns, each whole.
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/seam/UiScript.h"
#include "platform/ui/toolkit/QtTranslations.h"
#include "tests/support/WaitFor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

using namespace vd;
using ui::DialogUnits;

namespace {

// The routine the settings pages share: beep, ask, lower-case the answer.
std::string chooseDataFile()
{
    ui::MessageBeep();
    FileDialog dialog(true, "txt", "*.txt", OFN_FILEMUSTEXIST, "txt files (*.txt)|*.txt|All files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return {};
    std::string path = dialog.GetPathName();
    for (char& c : path)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

} // namespace

TEST(UiFileDialog, FilterFormParsesIntoDescriptionsAndPatterns)
{
    const auto filters = FileDialog::parseFilter("txt files (*.txt)|*.txt|BMP files *.bmp|*.bmp;*.BMP|All files (*.*)|*.*||");
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].description, "txt files (*.txt)");
    EXPECT_EQ(filters[1].patterns, "*.bmp;*.BMP");
    EXPECT_EQ(filters[2].patterns, "*.*");
    EXPECT_TRUE(FileDialog::parseFilter("").empty());
}

TEST(UiFileDialog, ScriptedFileDialogReturnsAWindowsFormPathAndRecordsTheRequest)
{
    auto script = ui::Script::install();
    script->answerFileDialog("Z:\\DATA\\N03\\N03-01_AB.TXT");
    script->cancelFileDialog();
    EXPECT_EQ(chooseDataFile(), "z:\\data\\n03\\n03-01_ab.txt");
    EXPECT_EQ(chooseDataFile(), "");
    EXPECT_EQ(script->beeps(), 2);
    ASSERT_EQ(script->fileDialogs().size(), 2u);
    const auto& asked = script->fileDialogs()[0];
    EXPECT_TRUE(asked.open);
    EXPECT_EQ(asked.filter, "txt files (*.txt)|*.txt|All files (*.*)|*.*||");
    EXPECT_EQ(asked.defaultExt, "txt");
    EXPECT_EQ(asked.initialName, "*.txt");
    EXPECT_EQ(asked.flags, OFN_FILEMUSTEXIST);

    // Without queued answers the answer for every other file dialog decides; it is not unanswered.
    std::vector<std::string> asks;
    script->answerOtherFileDialogs([&](FileDialog& d) -> std::optional<std::string> {
        asks.push_back(d.defaultExt());
        if (asks.size() == 1)
            return "Z:\\DATA\\OTHER.TXT";
        return std::nullopt;
    });
    script->cancelFileDialog();
    EXPECT_EQ(chooseDataFile(), "");
    EXPECT_EQ(chooseDataFile(), "z:\\data\\other.txt");
    EXPECT_EQ(chooseDataFile(), "");
    EXPECT_EQ(asks, (std::vector<std::string>{"txt", "txt"}));
    EXPECT_TRUE(script->unanswered().empty());
}

namespace {

class PreviewDialog : public FileDialog {
public:
    PreviewDialog() : FileDialog(true, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT)
    {
        SetTemplate(101);
    }
    bool OnInitDialog() override
    {
        FileDialog::OnInitDialog();
        SetControlText(IDOK, "選択");
        return true;
    }
    void OnFileNameChange() override
    {
        last = GetPathName();
        SetDlgItemText(1024, "selected " + GetFileName());
    }
    void OnFolderChange() override { SetDlgItemText(1001, ""); }
    std::string last;
};

} // namespace

TEST(UiFileDialog, ChildPanelFollowsTheSelection)
{
    auto script = ui::Script::install();
    ui::DialogTemplate panel;
    panel.id = 101;
    panel.style = WS_CHILD;
    panel.place = DialogUnits{0, 0, 277, 151};
    panel.controls = {ui::painted(101, DialogUnits{5, 30, 150, 114}), ui::ltext(1001, "", DialogUnits{160, 40, 100, 10}),
                      ui::ltext(1024, "", DialogUnits{160, 80, 100, 10})};
    ui::ModuleScope module("Surrick");
    ui::registerTemplates("Surrick", {panel});
    PreviewDialog dialog;
    std::string shown;
    script->answerFileDialog("Z:\\pic\\b.jpg", [&](FileDialog& d) {
        d.selectionChanged("Z:\\pic\\a.bmp");
        shown = d.GetDlgItemText(1024);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.last, "Z:\\pic\\a.bmp");
    EXPECT_EQ(shown, "selected a.bmp");
    EXPECT_EQ(dialog.GetPathName(), "Z:\\pic\\b.jpg");
    EXPECT_EQ(dialog.GetFileExt(), "jpg");
    EXPECT_EQ(dialog.GetFileTitle(), "b");
    EXPECT_EQ(dialog.GetFolderPath(), "Z:\\pic");
    EXPECT_EQ(script->fileDialogs().at(0).okText, "選択");
}

TEST(UiFileDialog, QtFileDialogGivesTheChosenFileInWindowsForm)
{
    ui::installBackend(nullptr);
    const std::string folder = std::string(std::getenv("VELDORAN_HOME"));
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/地図.txt";
    std::ofstream(file) << "x";
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* files = top->findChild<QFileDialog*>(); files && top->isVisible()) {
                files->selectFile(QString::fromStdString(file));
                QMetaObject::invokeMethod(files, "accept");
            }
    });
    FileDialog dialog(true, "txt", "*.txt", OFN_FILEMUSTEXIST, "txt files (*.txt)|*.txt|All files (*.*)|*.*||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::string expected = "Z:" + file;
    std::replace(expected.begin(), expected.end(), '/', '\\');
    EXPECT_EQ(dialog.GetPathName(), expected);
}

// A file named in a field, typed or chosen, as the system keeps it in its files: a Linux path in
// its Windows form (absolute, or from the current folder), whatever already names its drive or is
// an address as given.
TEST(UiFileDialog, AFileNamedInAFieldIsKeptInWindowsForm)
{
    const std::string here = std::filesystem::current_path().string();
    std::string hereWindows = "Z:" + here;
    std::replace(hereWindows.begin(), hereWindows.end(), '/', '\\');
    const struct {
        std::string named, kept;
    } cases[] = {
        {"/home/user/notes.txt", "Z:\\home\\user\\notes.txt"},
        {"/home/user/old walks/notes.txt", "Z:\\home\\user\\old walks\\notes.txt"},
        {"/home/user/a:b/notes.txt", "Z:\\home\\user\\a:b\\notes.txt"},
        {"walks/notes.txt", hereWindows + "\\walks\\notes.txt"},
        {"z:\\home\\user\\notes.txt", "z:\\home\\user\\notes.txt"},
        {"@:TEXT\\TERA.TXT", "@:TEXT\\TERA.TXT"},
        {"http://example.jp/index.htm", "http://example.jp/index.htm"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::keptFileForm(c.named), c.kept) << c.named;
}

TEST(UiFileDialog, QtFileDialogOpensInTheApplicationFolderOrTheNamedOrInitialFolder)
{
    ui::installBackend(nullptr);
    const std::filesystem::path started = std::filesystem::temp_directory_path();
    const std::filesystem::path kept = std::filesystem::current_path();
    std::filesystem::current_path(started); // the folder the program was started from
    const std::string home = std::string(std::getenv("VELDORAN_HOME"));
    std::filesystem::create_directories(home + "/maps");
    auto openedIn = [](const std::string& initialName, const std::string& initialFolder = {}) {
        QString folder;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* files = top->findChild<QFileDialog*>(); files && top->isVisible()) {
                    folder = files->directory().absolutePath();
                    QMetaObject::invokeMethod(files, "reject");
                }
        });
        FileDialog dialog(true, "txt", initialName, OFN_FILEMUSTEXIST, "txt files (*.txt)|*.txt||");
        dialog.SetInitialFolder(initialFolder);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        return folder.toStdString();
    };
    std::string application = ui::toLinuxForm(applicationFolder());
    if (application.size() > 1 && application.back() == '/')
        application.pop_back();
    EXPECT_EQ(openedIn("*.txt"), application) << "not the folder the program was started from";
    std::string named = "Z:" + home + "/maps/a.txt";
    std::replace(named.begin(), named.end(), '/', '\\');
    EXPECT_EQ(openedIn(named), home + "/maps");
    // An initial folder given by the caller, unless it is missing.
    const std::string maps = named.substr(0, named.size() - 5);
    EXPECT_EQ(openedIn("*.txt", maps), home + "/maps");
    EXPECT_EQ(openedIn("*.txt", maps + "missing\\"), application);
    std::filesystem::current_path(kept);
}

namespace {

// Latin letters left in a text once its mnemonic ("(&O)", "&") is taken out: "" when none.
std::string LatinLetters(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
    std::string letters;
    for (const QChar c : text)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            letters += char(c.unicode());
    return letters;
}

} // namespace

namespace {

// Each word of the detail list that is cut: a column's title or an entry's words given less room
// than they need in the list's font, or standing past the list's edge ("column: title",
// "name/column: words").
std::vector<std::string> cutWords(const QTreeView& list)
{
    const QHeaderView& header = *list.header();
    const QAbstractItemModel& model = *list.model();
    std::vector<std::string> cut;
    for (int column = 0; column < model.columnCount(list.rootIndex()); ++column) {
        if (header.isSectionHidden(column))
            continue;
        const int left = header.sectionViewportPosition(column);
        const int room = header.sectionSize(column);
        const bool inside = left >= 0 && left + room <= list.viewport()->width();
        if (!inside || room < header.sectionSizeHint(column))
            cut.push_back(std::to_string(column) + ": " +
                          model.headerData(column, Qt::Horizontal).toString().toStdString());
        for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
            const QModelIndex entry = model.index(row, column, list.rootIndex());
            if (!inside || room < list.sizeHintForIndex(entry).width())
                cut.push_back(entry.siblingAtColumn(0).data().toString().toStdString() + "/" + std::to_string(column) +
                              ": " + entry.data().toString().toStdString());
        }
    }
    return cut;
}

// Whether the list holds that many entries of its folder, each with its date.
bool holdsDatedEntries(const QTreeView& list, int entries)
{
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(list.rootIndex()); ++row)
        if (model.index(row, 3, list.rootIndex()).data().toString().isEmpty())
            return false;
    return model.rowCount(list.rootIndex()) == entries;
}

// Opens the program's file dialog (Qt's) on the folder, shows its detail view as its button
// does, and once the list holds the folder's entries, each with its date, hands the dialog's
// window, the file dialog and the list to the look; then cancels it.
void lookAtFileDialog(const std::filesystem::path& folder, int entries,
                      const std::function<void(QWidget&, QFileDialog&, QTreeView&)>& look)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* files = top->findChild<QFileDialog*>();
            if (!files || !top->isVisible())
                continue;
            files->setViewMode(QFileDialog::Detail);
            auto* list = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!list)
                break;
            if (waitFor([&] { return holdsDatedEntries(*list, entries); }, 10000)) {
                looked = true;
                look(*top, *files, *list);
            }
            QMetaObject::invokeMethod(files, "reject");
        }
    });
    FileDialog dialog(true, "txt", "*.*", OFN_FILEMUSTEXIST, "All files (*.*)|*.*||");
    dialog.SetInitialFolder(ui::toWindowsForm(folder.string()));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(looked) << "the list never held the folder's " << entries << " entries";
}

} // namespace

// Every word of Qt's file dialog is Japanese whatever the locale (the suite runs this case under
// LANG=C.UTF-8 and under ja_JP.UTF-8 besides the machine's own): its labels, buttons and their
// tips, and in the detail view the columns' titles and each entry's kind, size and date, each
// whole in its column. Names (of the files and folders, the filters the program gives) stay as
// they are.
TEST(UiFileDialog, QtFileDialogSpeaksJapaneseWhateverTheLocale)
{
    if (!ui::installQtJapanese())
        GTEST_SKIP() << "qt6-translations-l10n is not installed (scripts/setup.sh installs it)";
    ui::installBackend(nullptr);
    const std::filesystem::path folder = std::filesystem::path(std::getenv("VELDORAN_HOME")) / "words";
    std::filesystem::create_directories(folder / "地図");
    std::ofstream(folder / "a.txt") << "hello";
    std::ofstream(folder / "b.sem") << "x";
    std::vector<std::string> words; // "where: text" of each word that is not Japanese or is cut
    std::map<std::string, std::vector<std::string>> columns; // entry name -> size, kind, date
    lookAtFileDialog(folder, 3, [&](QWidget&, QFileDialog& files, QTreeView& list) {
        for (const QLabel* label : files.findChildren<QLabel*>())
            if (label->isVisible() && !LatinLetters(label->text()).empty())
                words.push_back("label: " + label->text().toStdString());
        for (const QAbstractButton* button : files.findChildren<QAbstractButton*>())
            for (const QString& text : {button->text(), button->toolTip()})
                if (button->isVisible() && !LatinLetters(text).empty())
                    words.push_back("button: " + text.toStdString());
        const QAbstractItemModel* model = list.model();
        for (int column = 0; column < model->columnCount(list.rootIndex()); ++column)
            if (const QString title = model->headerData(column, Qt::Horizontal).toString();
                !LatinLetters(title).empty())
                words.push_back("column: " + title.toStdString());
        waitFor([&] { return cutWords(list).empty(); }, 5000);
        for (const std::string& cut : cutWords(list))
            words.push_back("cut: " + cut);
        for (int row = 0; row < model->rowCount(list.rootIndex()); ++row) {
            auto& shown = columns[model->index(row, 0, list.rootIndex()).data().toString().toStdString()];
            for (int column = 1; column < model->columnCount(list.rootIndex()); ++column)
                shown.push_back(model->index(row, column, list.rootIndex()).data().toString().toStdString());
        }
    });

    SCOPED_TRACE("the locale " + QLocale::system().name().toStdString());
    EXPECT_EQ(words, std::vector<std::string>{});
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns["地図"].at(1), "フォルダー");
    EXPECT_EQ(columns["a.txt"].at(0), "5 バイト");
    EXPECT_EQ(columns["a.txt"].at(1), "TXT ファイル");
    EXPECT_EQ(columns["b.sem"].at(1), "SEM ファイル");
    const QRegularExpression date(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$"));
    for (const auto& [name, shown] : columns)
        EXPECT_TRUE(date.match(QString::fromStdString(shown.at(2))).hasMatch()) << name << ": " << shown.at(2);
}

// Every column of the detail list shows its words whole on the screen the suite runs the case on
// (1280 x 1024 and 1024 x 768 besides the default): a layer's national-land files, more than the
// list holds without its scroll bar, their sizes, kinds and an evening's date, and the name the
// room left, the dialog widening for it, also for the longer names of a folder the user enters. A
// name longer than the screen is wide takes the whole screen and is the only words cut.
TEST(UiFileDialog, QtFileDialogShowsEveryColumnWhole)
{
    ui::installQtJapanese();
    ui::installBackend(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE("the screen " + std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
    const std::filesystem::path home = std::filesystem::path(std::getenv("VELDORAN_HOME"));
    using Files = std::vector<std::pair<std::string, int>>; // name, bytes
    Files layer = {{"KS-META-N03-20_200101.xml", 9876}, {"P12-14_26_観光資源_ポイント_京都府.shp", 12}};
    for (const char* prefecture : {"01", "13", "22", "26", "27", "28", "47"})
        for (const auto& [kind, bytes] : {std::pair{"shp", 12345678}, {"dbf", 56789}, {"shx", 1234}, {"prj", 145}})
            layer.emplace_back(std::string("N03-20_") + prefecture + "_200101." + kind, bytes);
    const std::string tooLong = std::string(240, 'W') + ".txt"; // wider than a screen, within a name's 255 bytes
    const std::string sub = "N03-20_200101";
    struct Case {
        std::string folder;
        Files files;        // beside the sub-folder
        Files entered = {}; // in the sub-folder, entered (clicked, then Enter) when given
        std::vector<std::string> cut = {};
    };
    const Case cases[] = {
        {"KSJ", layer},
        {"entered", {{"a.txt", 5}}, {{"N03-20_26_200101_行政区域_京都府_市区町村界の属性.shp", 2345}, {"b.txt", 1}}},
        {"long", {{tooLong, 3}, {"a.txt", 5}}, {}, {tooLong + "/0: " + tooLong}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::filesystem::path folder = home / c.folder;
        std::filesystem::create_directories(folder / sub);
        const QDateTime evening(QDate(2026, 12, 16), QTime(18, 38));
        for (const auto& [in, files] : {std::pair{folder, c.files}, {folder / sub, c.entered}})
            for (const auto& [name, bytes] : files) {
                std::ofstream(in / name).close();
                std::filesystem::resize_file(in / name, bytes);
                QFile file(QString::fromStdString((in / name).string()));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(file.setFileTime(evening, QFileDevice::FileModificationTime));
            }
        lookAtFileDialog(folder, int(c.files.size()) + 1, [&](QWidget& window, QFileDialog&, QTreeView& list) {
            if (!c.entered.empty()) {
                waitFor([&] { return cutWords(list).empty(); }, 5000);
                const QModelIndexList found = list.model()->match(list.model()->index(0, 0, list.rootIndex()),
                                                                  Qt::DisplayRole, QString::fromStdString(sub));
                ASSERT_EQ(found.size(), 1);
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(found[0]).center());
                QTest::keyClick(&list, Qt::Key_Return);
                ASSERT_TRUE(waitFor(
                    [&] {
                        return list.rootIndex().data().toString() == QString::fromStdString(sub) &&
                               holdsDatedEntries(list, int(c.entered.size()));
                    },
                    10000));
            }
            waitFor([&] { return cutWords(list) == c.cut; }, 5000);
            EXPECT_EQ(cutWords(list), c.cut);
            EXPECT_TRUE(screen.contains(window.frameGeometry()));
            if (!c.cut.empty())
                EXPECT_EQ(window.frameGeometry().width(), screen.width()) << "the dialog takes the room there is";
        });
    }
}

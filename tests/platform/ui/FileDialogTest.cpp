// File dialogs: the old filter form, the scripted answers with the request recorded, a child
// panel that follows the selection, the Qt dialog giving a Windows-form path, and its words.
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/toolkit/QtTranslations.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/seam/UiScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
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
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* files = top->findChild<QFileDialog*>();
            if (!files || !top->isVisible())
                continue;
            for (const QLabel* label : files->findChildren<QLabel*>())
                if (label->isVisible() && !LatinLetters(label->text()).empty())
                    words.push_back("label: " + label->text().toStdString());
            for (const QAbstractButton* button : files->findChildren<QAbstractButton*>())
                for (const QString& text : {button->text(), button->toolTip()})
                    if (button->isVisible() && !LatinLetters(text).empty())
                        words.push_back("button: " + text.toStdString());
            // The detail view, as its button shows it.
            files->setViewMode(QFileDialog::Detail);
            auto* tree = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!tree)
                break;
            const QAbstractItemModel* model = tree->model();
            // What the waits wait for is checked below.
            (void)QTest::qWaitFor([&] { return model->rowCount(tree->rootIndex()) == 3; }, 10000);
            for (int column = 0; column < model->columnCount(tree->rootIndex()); ++column)
                if (const QString title = model->headerData(column, Qt::Horizontal).toString();
                    !LatinLetters(title).empty())
                    words.push_back("column: " + title.toStdString());
            // The words of a column fit it (the name's column aside).
            const auto fits = [&](int row, int column) {
                const QString text = model->index(row, column, tree->rootIndex()).data().toString();
                return tree->header()->sectionSize(column) >= tree->fontMetrics().horizontalAdvance(text);
            };
            (void)QTest::qWaitFor(
                [&] {
                    for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row)
                        for (int column = 1; column < model->columnCount(tree->rootIndex()); ++column)
                            if (!fits(row, column))
                                return false;
                    return true;
                },
                5000);
            for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row) {
                auto& shown = columns[model->index(row, 0, tree->rootIndex()).data().toString().toStdString()];
                for (int column = 1; column < model->columnCount(tree->rootIndex()); ++column) {
                    shown.push_back(model->index(row, column, tree->rootIndex()).data().toString().toStdString());
                    if (!fits(row, column))
                        words.push_back("cut: " + shown.back());
                }
            }
            QMetaObject::invokeMethod(files, "reject");
        }
    });
    FileDialog dialog(true, "txt", "*.*", OFN_FILEMUSTEXIST, "All files (*.*)|*.*||");
    dialog.SetInitialFolder(ui::toWindowsForm(folder.string()));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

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

// dravelle: the cross animation editor.

#include "common/app_dir.h"
#include "common/command_line.h"
#include "common/folder_choice.h"
#include "common/language.h"
#include "dravelle/document/animation_store.h"
#include "dravelle/editor/dravelle_config.h"
#include "dravelle/ui/main_frame.h"
#include "dravelle/ui/resolution_dlg.h"
#include "dravelle/ui/screenshot_mode.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// The command line: [--app-dir DIR] [FILE.crs], and the hidden
// --screenshots DIR of scripts/screenshots.
void describeOptions(QCommandLineParser &parser, const QCommandLineOption &screenshots)
{
    parser.setApplicationDescription(QStringLiteral("The cross animation editor."));
    parser.addOption(screenshots);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("An animation to open, as Open Animation does (a file "
                                                "manager's double-click)."),
                                 QStringLiteral("[file.crs]"));
}

} // namespace

int main(int argc, char **argv)
{
    common::setProgramFolder(common::dravelleProgramFolder());
    // --help and --version need no display.
    const std::unique_ptr<QCoreApplication> app = common::cli::asksForText(argc, argv)
                                                      ? std::make_unique<QCoreApplication>(argc, argv)
                                                      : std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravelle"));
    QCommandLineParser parser;
    QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                   QStringLiteral("Save PNGs of the window into DIR, then end."), QStringLiteral("DIR"));
    screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
    describeOptions(parser, screenshots);
    if (const auto done = common::cli::parseCommon(parser, QStringLiteral("dravelle"), app->arguments(),
                                                   [&] { common::cli::out() << parser.helpText(); }, 2))
        return *done;
    if (const common::Status prepared = common::prepareApplicationFolder(); !prepared)
        QMessageBox::warning(nullptr, QStringLiteral("Dravelle"), prepared.message);
    // A file given on the command line (a double-clicked .crs) opens as Open
    // Animation does, once the window is up.
    const QStringList files = parser.positionalArguments();
    // The resolution is fixed for the run; Cancel in the start-up dialog ends
    // the program before any window.
    const std::optional<int> resolution = dravelle::ui::chooseResolutionAtStart(dravelle::editor::dravelleIniPath());
    if (!resolution)
        return 0;
    // The language follows the user's locale; the resolution question above
    // is always asked in the built-in texts.
    common::loadLanguage(common::folderWithShipped(common::applicationFolder(), QStringLiteral("language")), common::systemLanguageId(),
                         common::LanguageTableOf::Dravelle);
    dravelle::document::AnimationStore store(*resolution);
    dravelle::ui::MainFrame frame(store);
    const QString shotsFolder = parser.value(screenshots);
    // The screenshots show a fresh window: no recovery question, no list of the user's files.
    if (shotsFolder.isEmpty()) {
        frame.keepRecoveryCopies(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        frame.keepRecentFiles(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                          QStringLiteral("cross"), QStringLiteral("dravelle")));
    }
    frame.resize(frame.sizeHint().expandedTo(dravelle::ui::MainFrame::defaultSize()));
    frame.show();
    if (!shotsFolder.isEmpty())
        dravelle::ui::runScreenshots(frame, shotsFolder);
    else if (!files.isEmpty())
        QTimer::singleShot(0, &frame, [&frame, file = QFileInfo(files.first()).absoluteFilePath()] {
            frame.openAnimation(file);
        });
    return QApplication::exec();
}

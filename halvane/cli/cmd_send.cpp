#include "halvane/cli/commands.h"

#include "common/atomic_save.h"
#include "halvane/encode/chain_send.h"
#include "halvane/encode/file_record_encoder.h"
#include "halvane/encode/image_builder.h"
#include "halvane/encode/installed_fonts.h"
#include "halvane/encode/send_estimate.h"
#include "halvane/encode/send_job.h"
#include "halvane/link/serial_port.h"
#include "halvane/settings/halvane_config.h"
#include "halvane/project/plst_file.h"

#include <QDir>
#include <QElapsedTimer>

#include <mutex>

// `build` and `send`: the memory images of a play project, written to files
// or sent to the cross. Warnings (missing animation files, entries sent with
// default settings) go to stderr; neither stops the command.

namespace halvane::cli {

const char kBuildUsage[] = "FILE.plst --out DIR: toc.bin, animations.bin, text.bin as a send makes them";
const char kSendUsage[] = "FILE.plst [--all | --cross NAME[,NAME...] [NAME...]]: send the play list to the cross on "
                          "the configured port, or at once to every cross (or the named ones) of the list of crosses";

using namespace halvane::encode;

namespace {

constexpr int kUsage = 2;

int usage(const char *command, const char *text)
{
    return fail(QStringLiteral("usage: halvane-cli %1 %2").arg(QLatin1String(command), QLatin1String(text)), kUsage);
}

void warn(const QString &text)
{
    err() << "halvane-cli: warning: " << text << "\n";
    err().flush();
}

QString blocksText(int blocks)
{
    return blocks == 1 ? QStringLiteral("1 block") : QStringLiteral("%1 blocks").arg(blocks);
}

common::Status writeImage(const QString &path, const Image &image)
{
    const common::Status saved = common::saveAtomically(
        path, QByteArray(reinterpret_cast<const char *>(image.data()), qsizetype(image.size())));
    if (!saved)
        return common::Status::failure(QStringLiteral("cannot write %1: %2").arg(path, saved.message));
    return saved;
}

// "toc.bin", "animations.bin", "text.bin"
QString imageFileName(const MemoryRegion &region)
{
    return QString::fromLatin1(region.name).toLower() + QStringLiteral(".bin");
}

// Prints the status texts as they change, a progress line per block and the
// warnings; in a send to several crosses each line starts with the cross's
// name, and the crosses' workers print one whole line at a time.
class SendPrinter : public SendObserver {
public:
    explicit SendPrinter(int baudRate, QString prefix = {}) : m_estimate(baudRate), m_prefix(std::move(prefix))
    {
        m_clock.start();
    }

    void statusChanged(const QString &text) override { line(text); }

    void progressChanged(int position, int total) override
    {
        if (position < 1)
            return;
        const qint64 left = m_estimate.blockStarted(position, total, m_clock.elapsed());
        line(QStringLiteral("Block %1/%2  elapsed %3  time left %4")
                 .arg(position)
                 .arg(total)
                 .arg(minutesText(m_clock.elapsed()), minutesText(left)));
    }

    void warning(const QString &text) override
    {
        const std::lock_guard lock(printing());
        warn(m_prefix + text);
    }

private:
    static std::mutex &printing()
    {
        static std::mutex mutex;
        return mutex;
    }

    void line(const QString &text)
    {
        const std::lock_guard lock(printing());
        out() << m_prefix << text << "\n";
        out().flush();
    }

    SendTimeEstimate m_estimate;
    QElapsedTimer m_clock;
    QString m_prefix;
};

// A printer per cross of a send to several crosses.
class ChainPrinter : public ChainSendObserver {
public:
    ChainPrinter(int baudRate, const QList<settings::CrossListEntry> &crosses)
    {
        for (const settings::CrossListEntry &cross : crosses)
            m_printers.push_back(std::make_unique<SendPrinter>(baudRate, cross.name + QStringLiteral(": ")));
    }

    void statusChanged(int cross, const QString &text) override { m_printers[std::size_t(cross)]->statusChanged(text); }
    void progressChanged(int cross, int position, int total) override
    {
        m_printers[std::size_t(cross)]->progressChanged(position, total);
    }
    void warning(int cross, const QString &text) override { m_printers[std::size_t(cross)]->warning(text); }

private:
    std::vector<std::unique_ptr<SendPrinter>> m_printers;
};

// The crosses `parsed` names: every one of the list with --all, else those of
// --cross (split at commas) and the names after the file, in that order.
common::Status chosenCrosses(const Arguments &parsed, QList<settings::CrossListEntry> *chosen)
{
    QStringList problems;
    const QList<settings::CrossListEntry> crosses = settings::readCrossList(settings::halvaneIniPath(), &problems);
    for (const QString &problem : problems)
        warn(QStringLiteral("skipped ") + problem);
    if (parsed.has(QStringLiteral("--all"))) {
        *chosen = crosses;
    } else {
        QStringList names = parsed.value(QStringLiteral("--cross")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        names += parsed.positional.mid(1);
        for (const QString &name : std::as_const(names)) {
            const int index = settings::findCross(crosses, name);
            if (index < 0)
                return common::Status::failure(QStringLiteral("there is no cross named %1 (halvane-cli crosses list)").arg(name));
            if (settings::findCross(*chosen, name) < 0)
                chosen->append(crosses[index]);
        }
    }
    if (chosen->isEmpty())
        return common::Status::failure(QStringLiteral("no crosses to send to (halvane-cli crosses add NAME --port N)"));
    return common::Status::success();
}

int sendToChosenCrosses(const Arguments &parsed, const project::PlayProjectData &data)
{
    QList<settings::CrossListEntry> crosses;
    if (const common::Status s = chosenCrosses(parsed, &crosses); !s)
        return fail(s.message, kUsage);
    const QString ini = settings::halvaneIniPath();
    const int baudRate = settings::readBootInt(ini, settings::kKeyBaudRate, 0);
    ChainPrinter printer(baudRate, crosses);
    link::SystemLink link;
    const ChainSendResult chain = sendToCrosses(
        link.context(), crosses, baudRate,
        [&](int side) { return std::make_unique<FileRecordEncoder>(FileRecordEncoder::forSide(ini, side)); }, printer,
        data, project::AnimationLibrary::inApplicationFolder());
    for (int i = 0; i < crosses.size(); ++i)
        out() << crosses[i].name << ": " << chain.results[i].status << "\n";
    for (const QString &line : chain.summary())
        out() << line << "\n";
    out().flush();
    return chain.ok() ? 0 : 1;
}

int exitCode(SendResult::Outcome outcome)
{
    switch (outcome) {
    case SendResult::Outcome::Complete:
        return 0;
    case SendResult::Outcome::PortNotOpened:
        return 3;
    default:
        return 1;
    }
}

} // namespace

void loadInstalledFonts()
{
    for (const QString &name : encode::loadInstalledFonts(settings::halvaneIniPath()))
        err() << "halvane-cli: the installed font " << name << " cannot be loaded\n";
}

int runBuild(const Arguments &parsed)
{
    loadInstalledFonts();
    const QStringList &args = parsed.positional;
    const QString outDir = parsed.value(QStringLiteral("--out"));
    if (outDir.isEmpty() || args.size() != 1)
        return usage("build", kBuildUsage);

    project::PlayProjectData data;
    if (const common::Status s = project::readPlstFile(args.first(), &data); !s)
        return fail(s.message, kFileError);
    FileRecordEncoder encoder = FileRecordEncoder::fromSettings(settings::halvaneIniPath());
    SendImages images;
    const common::Status built =
        buildImages(data, project::AnimationLibrary::inApplicationFolder(), encoder, &images);
    for (const QString &w : images.warnings)
        warn(w);
    if (!built)
        return fail(built.message, 1);

    if (!QDir().mkpath(outDir))
        return fail(QStringLiteral("cannot create the folder %1").arg(outDir), kFileError);
    int total = 0;
    for (const MemoryRegion &region : kRegions) {
        const Image &image = images.image(region.region);
        const QString name = imageFileName(region);
        if (const common::Status s = writeImage(QDir(outDir).filePath(name), image); !s)
            return fail(s.message, kFileError);
        total += blockCount(image.size());
        out() << name.leftJustified(16) << QString::number(image.size()).rightJustified(9) << " bytes  "
              << blocksText(blockCount(image.size())).leftJustified(12) << "from block "
              << region.firstBlock() << "\n";
    }
    out() << "total" << QString(29, QLatin1Char(' ')) << blocksText(total) << "\n";
    out().flush();
    return 0;
}

int runSend(const Arguments &parsed)
{
    loadInstalledFonts();
    const QStringList &args = parsed.positional;
    const bool toList = parsed.has(QStringLiteral("--all")) || parsed.has(QStringLiteral("--cross"));
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-')) || (args.size() != 1 && !parsed.has(QStringLiteral("--cross")))
        || (parsed.has(QStringLiteral("--all")) && parsed.has(QStringLiteral("--cross"))))
        return usage("send", kSendUsage);
    project::PlayProjectData data;
    if (const common::Status s = project::readPlstFile(args.first(), &data); !s)
        return fail(s.message, kFileError);
    if (const common::Status sendable = checkSendable(data); !sendable)
        return fail(sendable.message, kUsage);
    if (toList)
        return sendToChosenCrosses(parsed, data);

    const QString ini = settings::halvaneIniPath();
    FileRecordEncoder encoder = FileRecordEncoder::fromSettings(ini);
    SendPrinter printer(settings::readBootInt(ini, settings::kKeyBaudRate, 0));
    link::SystemLink link;
    SendJob job(link.context(), encoder, printer);
    const SendResult result = job.run(data, project::AnimationLibrary::inApplicationFolder());
    if (!result.ok())
        fail(QStringLiteral("the send did not complete: ") + result.status);
    return exitCode(result.outcome);
}

} // namespace halvane::cli

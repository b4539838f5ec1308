#include "halvane/encode/chain_send.h"

#include <QMap>

#include <algorithm>

#include <thread>

namespace halvane::encode {
namespace {

const char kTextSummary[] = QT_TRANSLATE_NOOP("ChainSendResult", "%1 of %2 crosses: Send Complete!");

// Hands one cross's calls on to the chain's observer with the cross's position.
class CrossObserver : public SendObserver {
public:
    CrossObserver(ChainSendObserver &chain, int cross) : m_chain(chain), m_cross(cross) {}

    void statusChanged(const QString &text) override { m_chain.statusChanged(m_cross, text); }
    void progressChanged(int position, int total) override { m_chain.progressChanged(m_cross, position, total); }
    void warning(const QString &text) override { m_chain.warning(m_cross, text); }

private:
    ChainSendObserver &m_chain;
    int m_cross;
};

} // namespace

int ChainSendResult::completed() const
{
    return int(std::count_if(results.cbegin(), results.cend(), [](const SendResult &r) { return r.ok(); }));
}

QStringList ChainSendResult::summary() const
{
    QStringList lines{tr(kTextSummary).arg(completed()).arg(results.size())};
    for (int i = 0; i < results.size(); ++i)
        if (!results[i].ok())
            lines.append(QStringLiteral("%1: %2").arg(names.value(i), results[i].status));
    return lines;
}

ChainSendResult sendToCrosses(const link::LinkContext &link, const QList<settings::CrossListEntry> &crosses,
                              int baudRate, const EncoderForSide &encoderForSide, ChainSendObserver &observer,
                              const project::PlayProjectData &project, const project::AnimationLibrary &library)
{
    ChainSendResult chain;
    QMap<int, QList<int>> byPort; // port -> the crosses on it, in list order
    for (int i = 0; i < crosses.size(); ++i) {
        chain.names.append(crosses[i].name);
        byPort[crosses[i].port].append(i);
    }
    chain.results.resize(crosses.size());

    // Each worker writes only the results of its own crosses.
    const auto sendOnPort = [&](const QList<int> &indexes) {
        for (const int i : indexes) {
            const settings::CrossListEntry &cross = crosses[i];
            const std::unique_ptr<RecordEncoder> encoder = encoderForSide(cross.side);
            CrossObserver crossObserver(observer, i);
            SendJob job(link, *encoder, crossObserver, SendTarget{cross.port, baudRate, cross.address});
            chain.results[i] = job.run(project, library);
            observer.crossEnded(i, chain.results[i].ok());
        }
    };
    std::vector<std::thread> workers;
    for (const QList<int> &indexes : std::as_const(byPort))
        workers.emplace_back(sendOnPort, indexes);
    for (std::thread &worker : workers)
        worker.join();
    return chain;
}

} // namespace halvane::encode

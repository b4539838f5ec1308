#pragma once

#include "halvane/encode/send_job.h"
#include "halvane/settings/cross_list.h"

#include <QList>

#include <functional>
#include <memory>

namespace halvane::encode {

// Whoever shows a send to several crosses. Each call names the cross by its
// position in the list; the calls come from the workers' threads, several at
// once, so an observer serializes what it shows.
class ChainSendObserver {
public:
    virtual ~ChainSendObserver() = default;
    virtual void statusChanged(int cross, const QString &text) = 0;
    virtual void progressChanged(int cross, int position, int total) = 0;
    virtual void warning(int cross, const QString &text) = 0;
    // The cross's send has ended (its last status has been shown).
    virtual void crossEnded(int cross, bool ok)
    {
        Q_UNUSED(cross);
        Q_UNUSED(ok);
    }
};

// The record encoder for a cross of a side (48 or 64): the images are built
// per cross at its own size, from the same project.
using EncoderForSide = std::function<std::unique_ptr<RecordEncoder>(int side)>;

// How a send to several crosses ended: one result per cross, in list order.
struct ChainSendResult {
    Q_DECLARE_TR_FUNCTIONS(ChainSendResult)
public:
    QList<QString> names;
    QList<SendResult> results;

    int completed() const;
    bool ok() const { return completed() == results.size(); }
    // "3 of 4 crosses: Send Complete!", then a line "NAME: status" for each
    // cross that did not complete.
    QStringList summary() const;
};

// Sends `project` to every cross of `crosses` at once: one worker per port,
// crosses that share a port one after another in list order. Each cross's
// send is a SendJob to its own port and address at `baudRate`, with records
// built for its side; a cross that fails never stops the others. Returns once
// every worker has ended.
ChainSendResult sendToCrosses(const link::LinkContext &link, const QList<settings::CrossListEntry> &crosses,
                              int baudRate, const EncoderForSide &encoderForSide, ChainSendObserver &observer,
                              const project::PlayProjectData &project, const project::AnimationLibrary &library);

} // namespace halvane::encode

#include "dravelle/editor/video_import.h"

#include "dravelle/document/dot_page.h"
#include "dravelle/editor/picture_import.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace dravelle::editor {

namespace {

const char *const kVideoEndings[] = {"mp4", "m4v", "webm", "mkv", "avi", "mov", "webp", "apng"};

QString tr(const char *text)
{
    return QCoreApplication::translate("dravelle::editor", text);
}

// FFmpeg's objects, each freed by its own function.
struct FormatCloser {
    void operator()(AVFormatContext *c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct ScalerFreer {
    void operator()(SwsContext *s) const { sws_freeContext(s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// An opened file and its best video stream, ready to decode.
struct OpenedVideo {
    FormatPtr format;
    CodecPtr codec;
    int stream = -1;
    VideoInfo info;
};

VideoInfo infoOf(AVFormatContext *format, AVStream *stream)
{
    VideoInfo info;
    info.readable = true;
    const AVRational rate = av_guess_frame_rate(format, stream, nullptr);
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    if (stream->duration > 0)
        info.durationSeconds = double(stream->duration) * av_q2d(stream->time_base);
    else if (format->duration > 0)
        info.durationSeconds = double(format->duration) / AV_TIME_BASE;
    // Both come from the file: bounded before they become a count.
    const double counted = stream->nb_frames > 0 ? double(stream->nb_frames) : info.durationSeconds * info.frameRate;
    info.frameCount = int(std::clamp(std::round(counted), 0.0, double(INT32_MAX)));
    return info;
}

// Opens the file and, when `decoder`, its decoder. False with `error` set.
bool openVideo(const QString &path, OpenedVideo &video, bool decoder, QString &error)
{
    // The libraries' own log lines would reach the terminal and the programs'
    // output; what goes wrong is told in our own words instead.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    AVFormatContext *format = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (const int code = avformat_open_input(&format, name.constData(), nullptr, nullptr); code < 0) {
        error = tr("The video cannot be opened: %1").arg(ffmpegError(code));
        return false;
    }
    video.format.reset(format);
    const AVCodec *codec = nullptr;
    if (avformat_find_stream_info(format, nullptr) < 0
        || (video.stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0)) < 0 || !codec) {
        error = tr("The file holds no video that can be decoded.");
        return false;
    }
    AVStream *stream = format->streams[video.stream];
    video.info = infoOf(format, stream);
    if (!decoder)
        return true;
    video.codec.reset(avcodec_alloc_context3(codec));
    if (!video.codec || avcodec_parameters_to_context(video.codec.get(), stream->codecpar) < 0) {
        error = tr("The file holds no video that can be decoded.");
        return false;
    }
    video.codec->thread_count = 0;  // as many as the machine has
    if (const int code = avcodec_open2(video.codec.get(), codec, nullptr); code < 0) {
        error = tr("The video cannot be decoded: %1").arg(ffmpegError(code));
        return false;
    }
    return true;
}

// The frames of a video from a start time to an end time, every step-th,
// each scaled straight to the region's size (libswscale's area filter) and
// drawn there.
class VideoFrames : public ImportFrames {
public:
    VideoFrames(OpenedVideo video, double start, int step, int count)
        : m_video(std::move(video)), m_start(start), m_step(step), m_count(count)
    {
    }

    int count() const override { return m_count; }
    bool isAnimation() const override { return true; }
    int delayMs(int) const override { return videoPageDelayMs(m_video.info.frameRate, m_step); }

    void walk(QImage &canvas, const QRect &region, const std::function<bool(int)> &visit) override
    {
        rewind();
        m_taken = 0;
        m_seen = 0;
        FramePtr frame(av_frame_alloc());
        PacketPtr packet(av_packet_alloc());
        bool going = frame && packet;
        while (going && m_taken < m_count && av_read_frame(m_video.format.get(), packet.get()) >= 0) {
            if (packet->stream_index == m_video.stream)
                going = decode(packet.get(), frame.get(), canvas, region, visit);
            av_packet_unref(packet.get());
        }
        if (going && m_taken < m_count)  // the frames the decoder still holds
            decode(nullptr, frame.get(), canvas, region, visit);
    }

private:
    void rewind()
    {
        AVStream *stream = m_video.format->streams[m_video.stream];
        const double unit = av_q2d(stream->time_base);
        const double ticks = unit > 0 ? m_start / unit : 0;
        const int64_t at = int64_t(std::min(ticks, 1e15))
                           + (stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0);
        av_seek_frame(m_video.format.get(), m_video.stream, at, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(m_video.codec.get());
    }

    // Sends a packet (nullptr: the end) and takes the frames it gives.
    bool decode(AVPacket *packet, AVFrame *frame, QImage &canvas, const QRect &region,
                const std::function<bool(int)> &visit)
    {
        if (avcodec_send_packet(m_video.codec.get(), packet) < 0)
            return true;  // a damaged packet: go on with the next
        while (m_taken < m_count && avcodec_receive_frame(m_video.codec.get(), frame) >= 0) {
            const bool wanted = isWanted(frame);
            bool going = true;
            if (wanted) {
                draw(frame, canvas, region);
                going = visit(m_taken++);
            }
            av_frame_unref(frame);
            if (!going)
                return false;
        }
        return true;
    }

    // Frames before the start are skipped; from there every step-th is taken.
    bool isWanted(const AVFrame *frame)
    {
        AVStream *stream = m_video.format->streams[m_video.stream];
        const int64_t pts = frame->best_effort_timestamp;
        if (pts != AV_NOPTS_VALUE) {
            const int64_t origin = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
            const double seconds = double(pts - origin) * av_q2d(stream->time_base);
            if (seconds + 0.5 / m_video.info.frameRate < m_start)
                return false;
        }
        return m_seen++ % m_step == 0;
    }

    void draw(const AVFrame *frame, QImage &canvas, const QRect &region)
    {
        QImage scaled(region.size(), QImage::Format_RGB32);
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height,
                                            AVPixelFormat(frame->format), region.width(), region.height(),
                                            AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr));
        if (!m_scaler)
            return;
        // BGRA in memory is what Format_RGB32 holds on a little-endian machine.
        uint8_t *planes[4] = {scaled.bits(), nullptr, nullptr, nullptr};
        const int strides[4] = {int(scaled.bytesPerLine()), 0, 0, 0};
        sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
        QPainter painter(&canvas);
        painter.drawImage(region.topLeft(), scaled);
    }

    OpenedVideo m_video;
    ScalerPtr m_scaler;
    double m_start;
    int m_step;
    int m_count;
    int m_taken = 0;
    int m_seen = 0;
};

} // namespace

bool isVideoPath(const QString &path)
{
    const QString ending = QFileInfo(path).suffix();
    for (const char *video : kVideoEndings)
        if (ending.compare(QLatin1String(video), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString videoPatterns()
{
    QStringList patterns;
    for (const char *video : kVideoEndings)
        patterns << QStringLiteral("*.") + QLatin1String(video);
    return patterns.join(QLatin1Char(' '));
}

VideoInfo probeVideo(const QString &path)
{
    OpenedVideo video;
    QString error;
    if (!openVideo(path, video, false, error)) {
        VideoInfo info;
        info.error = error;
        return info;
    }
    return video.info;
}

int videoPageDelayMs(double frameRate, int step)
{
    // At most what a GIF frame's delay field holds (65535 hundredths).
    const double ms = 1000.0 * std::max(1, step) / (frameRate > 0 ? frameRate : 25.0);
    return int(std::clamp(std::round(ms / 10) * 10, 20.0, 655350.0));
}

std::unique_ptr<ImportFrames> openVideoFrames(const ImportOptions &options, QString &error, QString &notice)
{
    OpenedVideo video;
    if (!openVideo(options.path, video, true, error))
        return nullptr;
    const VideoInfo &info = video.info;
    const int step = std::max(1, options.frameStep);
    const double start = std::max(0.0, options.startSeconds);
    double end = info.durationSeconds > 0 ? info.durationSeconds : info.frameCount / info.frameRate;
    if (options.endSeconds > 0)
        end = std::min(end > 0 ? end : options.endSeconds, options.endSeconds);
    // Frames from start to end, then every step-th: the bound is checked here,
    // before a single frame is decoded.
    const double inRange = std::max(0.0, std::ceil((end - start) * info.frameRate - 1e-6));
    const double pages = std::ceil(inRange / step);
    const int maxPages = options.maxPages > 0 ? options.maxPages : document::maxPageCount(options.resolution);
    int count = int(std::min<double>(pages, maxPages));
    if (pages > maxPages)
        notice = tr("The video would give %1 pages: the first %2 were taken, the most pages an animation of "
                    "%3 x %3 dots may have. Choose a later start, an earlier end or a larger step for the rest.")
                     .arg(pages, 0, 'f', 0)
                     .arg(maxPages)
                     .arg(options.resolution);
    if (count <= 0) {
        error = tr("The video has no frames between %1 s and %2 s.").arg(start).arg(end);
        return nullptr;
    }
    return std::make_unique<VideoFrames>(std::move(video), start, step, count);
}

} // namespace dravelle::editor

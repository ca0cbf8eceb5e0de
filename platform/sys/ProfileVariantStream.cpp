#include "platform/sys/ProfileVariantStream.h"

#include <QMetaType>
#include <QtGlobal>

#include <cstdint>

namespace vd {
namespace {

// Deeper nesting is refused: Qt reads a nested list by recursion.
constexpr int kMaxDepth = 64;

// Reads as Qt reads; once the bytes end, every read gives zero and the walk admits the rest.
class StreamWalk {
public:
    StreamWalk(QByteArrayView data, QDataStream::Version version) : m_data(data), m_version(version) {}

    // False when the variant at the position is refused.
    bool variant(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        const std::uint32_t type = word();
        if (m_version >= QDataStream::Qt_4_2)
            skip(1); // the null flag
        return m_ended || value(type, depth);
    }

private:
    bool value(std::uint32_t type, int depth)
    {
        const bool qt5 = m_version >= QDataStream::Qt_5_0;
        switch (type) {
        case QMetaType::UnknownType: // an empty text follows an invalid value
        case QMetaType::QString:
        case QMetaType::QByteArray:
            block();
            return true;
        case QMetaType::Bool:
            return skip(1);
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QRect:
        case QMetaType::QSizeF:
        case QMetaType::QLine:
        case QMetaType::QPointF:
            return skip(16);
        case QMetaType::QRectF:
        case QMetaType::QLineF:
            return skip(32);
        case QMetaType::QDate:
            return skip(qt5 ? 8 : 4);
        case QMetaType::QDateTime:
            return dateTime(qt5);
        case QMetaType::QStringList:
            return list(4, [this] { return block(); });
        case QMetaType::QVariantList:
            return list(4, [this, depth] { return variant(depth + 1); });
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return list(8, [this, depth] { return block() && variant(depth + 1); });
        default:
            return false;
        }
    }

    // A date, a time and the time spec; since Qt 5 an offset from UTC follows its spec.
    bool dateTime(bool qt5)
    {
        skip(qt5 ? 12 : 8);
        const std::int8_t spec = m_ended || m_pos == m_data.size() ? 0 : std::int8_t(m_data[m_pos]);
        skip(1);
        if (m_ended || !qt5)
            return true;
        // A time zone is refused: its stream holds a zone that this walk does not read.
        if (spec == Qt::TimeZone)
            return false;
        return spec == Qt::OffsetFromUTC ? skip(4) : true;
    }

    // A length, then that many items of at least `itemBytes` bytes each.
    template <typename Item>
    bool list(qsizetype itemBytes, Item item)
    {
        const std::uint32_t count = word();
        if (m_ended)
            return true;
        if (qsizetype(count) > (m_data.size() - m_pos) / itemBytes)
            return false;
        for (std::uint32_t i = 0; i < count && !m_ended; ++i) {
            if (!item())
                return false;
        }
        return true;
    }

    // A text or byte array: its length in bytes (all ones for a null one), then the bytes. Qt
    // reads these in steps, so a length past the end only ends the stream.
    bool block()
    {
        const std::uint32_t length = word();
        if (!m_ended && length != 0xffffffffu)
            skip(length);
        return true;
    }

    std::uint32_t word()
    {
        if (m_ended || m_data.size() - m_pos < 4) {
            m_ended = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | std::uint8_t(m_data[m_pos++]);
        return value;
    }

    bool skip(qsizetype bytes)
    {
        if (m_ended || m_data.size() - m_pos < bytes)
            m_ended = true;
        else
            m_pos += bytes;
        return true;
    }

    QByteArrayView m_data;
    QDataStream::Version m_version;
    qsizetype m_pos = 0;
    bool m_ended = false;
};

} // namespace

bool variantStreamIsBounded(QByteArrayView stream, QDataStream::Version version)
{
    StreamWalk walk(stream, version);
    return walk.variant(0);
}

} // namespace vd

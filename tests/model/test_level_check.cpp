// Whether a file that loads may still not be a level file: the reason the
// window and the check give, from the file's first bytes and its length.
#include "encoded_level.h"
#include "level_check.h"

#include <QTest>

using namespace mapsmith;

namespace {

QByteArray withStreamLength(QByteArray bytes, quint32 field)
{
    for (int i = 0; i < 4; ++i)
        bytes[20 + i] = static_cast<char>((field >> (8 * i)) & 0xFF);
    return bytes;
}

}  // namespace

class TestLevelCheck : public QObject {
    Q_OBJECT

private slots:
    void whyNotALevelFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");     // what was read of the file
        QTest::addColumn<qulonglong>("fileSize");  // 0: as long as the bytes
        QTest::addColumn<QString>("why");          // empty: a level file

        const QByteArray level = test::encodedLevel(u"Level", Map());
        QTest::newRow("as written") << level << 0ULL << QString();
        QTest::newRow("bytes after the cells, counted in the field")
            << withStreamLength(level + "xyz", 543) << 0ULL << QString();
        QTest::newRow("bytes after the cells")
            << level + "xyz" << 0ULL << "it is 575 bytes long, but 32 + its stream length field is 572";
        QTest::newRow("a field too small") << withStreamLength(level, 0) << 0ULL
                                           << "it is 572 bytes long, but 32 + its stream length field is 32";
        // No 32-bit overflow: the largest field gives a length beyond 4 GiB.
        QTest::newRow("the largest field")
            << withStreamLength(level, 0xFFFFFFFF) << 0ULL
            << "it is 572 bytes long, but 32 + its stream length field is 4294967327";
        QTest::newRow("the largest field, matched by a file read in part")
            << withStreamLength(level, 0xFFFFFFFF) << 4294967327ULL << QString();
        QTest::newRow("a file longer than what was read")
            << level << 1000000ULL << "it is 1000000 bytes long, but 32 + its stream length field is 572";
        QTest::newRow("shorter than a header") << level.left(31) << 0ULL
                                               << "it is 31 bytes long, shorter than the 32-byte header of a level";
    }
    void whyNotALevelFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qulonglong, fileSize);
        QFETCH(QString, why);
        const std::span<const std::uint8_t> read(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size()));
        const std::optional<std::string> reason =
            mapsmith::whyNotALevelFile(read, fileSize == 0 ? static_cast<std::uint64_t>(bytes.size()) : fileSize);
        QCOMPARE(reason.has_value(), !why.isEmpty());
        if (reason)
            QCOMPARE(QString::fromStdString(*reason), why);
    }
};

QTEST_GUILESS_MAIN(TestLevelCheck)
#include "test_level_check.moc"

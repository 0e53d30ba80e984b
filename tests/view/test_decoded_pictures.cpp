// Every picture comes decoded at build time, and its pixels are those of the
// XPM the project keeps, decoded now, in the same format.
#include "resource_picture.h"

#include <QResource>
#include <QTest>

class TestDecodedPictures : public QObject {
    Q_OBJECT

private slots:
    void decodedAsTheXpmIs_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path : {":/tiles.xpm", ":/tools/brush.xpm", ":/tools/line.xpm", ":/tools/tuner.xpm",
                                 ":/cursors/map_pointer.xpm", ":/icons/mapsmith.xpm", ":/fonts/digits.xpm",
                                 ":/fonts/panel_font.xpm"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void decodedAsTheXpmIs()
    {
        QFETCH(QString, path);
        QVERIFY(QResource(QStringLiteral(":/decoded/") + path.mid(2)).isValid());
        const QImage xpm(path);
        QVERIFY(!xpm.isNull());
        QCOMPARE(mapsmith::resourcePicture(path), xpm);
    }

    // A picture with no decoded form is decoded from its own resource.
    void otherPicturesAsBefore()
    {
        QVERIFY(mapsmith::resourcePicture(QStringLiteral(":/no/such.xpm")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestDecodedPictures)
#include "test_decoded_pictures.moc"

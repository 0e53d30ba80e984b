// The edit history has no step limit: however long the session, undoing
// everything gives back the file as it was opened, byte for byte.
#include "level_document.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

// The bytes a save of the document would write.
QByteArray savedBytes(const LevelDocument& document, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("saved.lvl"));
    if (const gridwright::Status<QString> written = document.writeFile(FilePath::fromText(path)); !written)
        return "not written: " + written.error().toUtf8();
    return test::fileBytes(path);
}

}  // namespace

class TestUndoToOpenedFile : public QObject {
    Q_OBJECT

private slots:
    void fiveThousandEditsUndoToTheOpenedBytes()
    {
        const QString opened = QStringLiteral(GRIDWRIGHT_EXAMPLES_DIR "/showcase.lvl");
        const QByteArray original = test::fileBytes(opened);
        QVERIFY(!original.isEmpty());
        QTemporaryDir dir;

        LevelDocument document;
        QVERIFY(document.load(FilePath::fromText(opened)).ok());
        QCOMPARE(savedBytes(document, dir), original);

        // One cell per step, each a change (a step that changes nothing
        // leaves no trace), sweeping the level many times over so that the
        // oldest steps are the ones a limit would drop.
        constexpr int kEdits = 5000;
        for (int i = 0; i < kEdits; ++i) {
            const int x = i % kMapColumns;
            const int y = (i / kMapColumns) % kMapRows;
            const TileType next = static_cast<TileType>((document.cell(x, y).type + 1 + i % 3) % kKnownTileTypes);
            QVERIFY(document.putTile(x, y, next));
        }
        QCOMPARE(document.history().count(), kEdits);
        const QByteArray edited = savedBytes(document, dir);
        QVERIFY(edited != original);

        while (document.history().canUndo())
            document.undo();
        QCOMPARE(document.history().index(), 0);
        QCOMPARE(savedBytes(document, dir), original);
        QVERIFY(!document.isModified());

        while (document.history().canRedo())
            document.redo();
        QCOMPARE(savedBytes(document, dir), edited);
    }
};

QTEST_GUILESS_MAIN(TestUndoToOpenedFile)
#include "test_undo_to_opened_file.moc"

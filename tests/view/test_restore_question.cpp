// At start, a copy left by a crashed mapsmith is offered in a message box;
// Restore opens the level as it was, modified, and Save writes its file.
#include "../recovery/crashed_program.h"
#include "level_file.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "window_recovery.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace mapsmith;

// The test runs once per button. Each run makes its own directory, with a saved level and a copy
// of an edited one left behind.
class TestRestoreQuestion : public QObject {
    Q_OBJECT

private slots:
    void restoreOpensTheLevelAsItWas_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Restore") << "&Restore";
        QTest::newRow("Discard") << "&Discard";
        QTest::newRow("Later") << "&Later";
    }
    void restoreOpensTheLevelAsItWas()
    {
        QFETCH(QString, button);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("state"));
        const QString path = dir.filePath(QStringLiteral("cave.lvl"));
        // The file on disk is named "Saved" and the copy "Edited", so the level name tells which
        // of the two was opened or written.
        QVERIFY(writeLevelFile(path, QStringLiteral("Saved"), Map{}).ok());
        Map edited;
        edited.putTile(4, 5, Tile::Dude);
        const QByteArray bytes = levelFileBytes(QStringLiteral("Edited"), edited).value();
        QVERIFY(test::keepInProgramThatCrashes(root, {{FilePath::fromText(path), bytes, QDateTime::currentDateTimeUtc()}}));

        ScriptedDialogs* dialogs = nullptr;
        std::unique_ptr<MainWindow> window = makeScriptedWindow(dialogs);
        auto recovery = std::make_unique<WindowRecovery>(*window, root);

        QStringList seen;
        // offerLeftCopies() does not return until its modal box is closed. The timer is started
        // before the call and fires inside the box's event loop, where it reads the box and
        // presses the button.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // In the lambda QVERIFY leaves only the lambda, so the count of `seen` after the call
            // is checked as well.
            QVERIFY(box);
            seen << box->windowTitle() << box->text();
            for (QAbstractButton* each : box->buttons())
                seen << each->text();
            seen << QStringLiteral("default ") + box->defaultButton()->text();
            // The click closes the box, so the texts were all gathered in the loop before this
            // one.
            for (QAbstractButton* each : box->buttons()) {
                if (each->text() == button)
                    each->click();
            }
        });
        recovery->offerLeftCopies();

        // Title, text, three buttons and the default button make six entries.
        QCOMPARE(seen.size(), 6);
        QCOMPARE(seen.at(0), QStringLiteral("Gridwright"));
        QVERIFY2(seen.at(1).startsWith(QStringLiteral("Restore unsaved changes to %1 from ").arg(path)), qPrintable(seen.at(1)));
        QCOMPARE(seen.mid(2, 3).join(u','), QStringLiteral("&Restore,&Discard,&Later"));
        QCOMPARE(seen.at(5), QStringLiteral("default &Restore"));

        const bool restored = button == QLatin1String("&Restore");
        QCOMPARE(window->document().isModified(), restored);
        QCOMPARE(window->document().levelName(), restored ? QStringLiteral("Edited") : QStringLiteral("Untitled"));
        QCOMPARE(window->windowTitle().contains(u'*'), restored);
        if (restored) {
            QCOMPARE(window->document().fileName(), path);
            QCOMPARE(window->document().cell(4, 5).type, Tile::Dude);
            // Ctrl+S writes where the user meant, without a dialog.
            window->mnuFileSave()->trigger();
            // An empty log means that saving asked for no file name: the restored document already
            // had its path.
            QCOMPARE(dialogs->log, QStringList());
            QCOMPARE(readLevelFile(path, Map{})->name, QStringLiteral("Edited"));
        }
        // A normal end; only a copy put off is offered at the next start.
        recovery.reset();
        window.reset();
        RecoveryStore next(root);
        // Only Later leaves a copy for the next store to claim. Restore, saved above, and Discard
        // leave none.
        QCOMPARE(next.claimLeftCopies().size(), std::size_t(button == QLatin1String("&Later") ? 1 : 0));
    }
};

QTEST_MAIN(TestRestoreQuestion)
#include "test_restore_question.moc"

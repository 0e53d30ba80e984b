// The real message box of a failed load, as the window shows it.
#include "main_window.h"
#include "test_files.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace mapsmith;

class TestLoadErrorBox : public QObject {
    Q_OBJECT

private slots:
    void boxNamesThePathAndTheReason()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("short.lvl"));
        // Nine bytes, far fewer than the 540 cells (30 columns by 18 rows) a level holds.
        QVERIFY(test::writeFileBytes(path, "too short"));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QString title;
        QString text;
        QString details;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Queued before the load because loadLevel doesn't return while the modal box is open; the
        // box's own event loop runs this function.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box the strings stay empty and the comparisons below fail.
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            details = box->informativeText();
            icon = box->icon();
            // Closes the box, which lets loadLevel return.
            box->accept();
        });
        window.commands().loadLevel(path);

        QCOMPARE(title, QStringLiteral("Gridwright"));
        QCOMPARE(text, QStringLiteral("Error Loading File!"));
        QCOMPARE(details, path + QStringLiteral("\nthe file ends before all 540 cells are read"));
        QCOMPARE(icon, QMessageBox::Critical);
        // The failed load leaves the document without a file name and unmodified.
        QCOMPARE(window.windowTitle(), QStringLiteral("Gridwright - Untitled"));
    }
};

QTEST_MAIN(TestLoadErrorBox)
#include "test_load_error_box.moc"

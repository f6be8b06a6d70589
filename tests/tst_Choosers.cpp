/*
 * Checks the folder and path choosers, the thumbnail that takes dropped files, and the page that
 * logs their signals. FakeFolderPicker answers folder requests without opening a dialog, and
 * wrap() turns either chooser into a Chooser, so the shared tables can name the kind in a column.
 * File dialogs are real but driven from code, and drops are made by sending the events directly.
 * The files used come from make_file() and make_picture(), which write into one temporary folder
 * shared by the whole run.
 */
#include "FilesPage.h"
#include "FolderPicker.h"
#include "ViewBtnText.h"
#include "ViewChooseFolder.h"
#include "ViewChoosePath.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"
#include "ViewThumbnailDragDropFile.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include "TestSupport.h"

#include <functional>
#include <memory>

namespace {

// Answers the folder picker in place of the user and records how it was asked.
struct FakeFolderPicker
{
    // Read at the time of the call, so a test may set or change it after the picker is installed.
    QString answer;
    // Lets a test show that the picker was asked exactly once, or not at all when a file dialog is
    // expected instead.
    int calls = 0;
    QWidget* parent = nullptr;
    QString title;
    QString startFolder;
    QFileDialog::Options options;

    FakeFolderPicker()
    {
        // The action keeps a pointer to this object, so the fake must stay where it is and must
        // not be copied while it is installed.
        FolderPicker::set_action([this](QWidget* p, const QString& t, const QString& start, QFileDialog::Options o) {
            ++calls;
            parent = p;
            title = t;
            startFolder = start;
            options = o;
            return answer;
        });
    }
    // The action is shared by the whole process. Clearing it here keeps a later test from calling
    // into a destroyed fake.
    ~FakeFolderPicker() { FolderPicker::set_action(nullptr); }
};

// Either chooser behind one face, so that one table of cases covers both.
struct Chooser
{
    // Owns the chooser, while button and link are plain pointers obtained from it. The spy is
    // declared later and is therefore destroyed before the widget it watches.
    std::unique_ptr<QWidget> widget;
    ViewBtnText* button = nullptr;
    ViewFileLink* link = nullptr;
    std::unique_ptr<QSignalSpy> changes;
    // The two chooser classes offer the same calls without the test relying on a common base for
    // them, so each call is stored as a function.
    std::function<QString()> path;
    std::function<void(const QString&)> set_path;
    std::function<void(bool)> set_multiple_values;
    std::function<bool()> has_multiple_values;

    // A press without a release is enough: the tests expect the choice to be complete, or the
    // dialog open, as soon as this returns.
    void click() { QTest::mousePress(button, Qt::LeftButton); }
    QString link_text() const { return link->label->fullText; }
};

// Widget is deduced from both arguments and has to come out the same, so the signal must be
// declared in the chooser class itself and not in a base class.
template <typename Widget>
Chooser wrap(Widget* widget, void (Widget::*change)(uint32_t))
{
    Chooser chooser;
    // Set to a recognisable number, which the tests then expect as the argument of the change
    // signal.
    widget->senderTag = 42;
    chooser.widget.reset(widget);
    chooser.button = widget->choose_button();
    chooser.link = widget->file_link();
    chooser.changes = std::make_unique<QSignalSpy>(widget, change);
    // The lambdas hold the raw pointer. It stays valid when the Chooser is moved on return,
    // because moving a unique_ptr does not move the widget.
    chooser.path = [widget] { return widget->path(); };
    chooser.set_path = [widget](const QString& path) { widget->set_path(path); };
    chooser.set_multiple_values = [widget](bool multiple) { widget->set_multiple_values(multiple); };
    chooser.has_multiple_values = [widget] { return widget->has_multiple_values(); };
    return chooser;
}

// Any kind other than "folder chooser" gives a path chooser, so a misspelt table entry would
// quietly test that one.
Chooser make_chooser(const QString& kind)
{
    if (kind == "folder chooser")
        return wrap(new ViewChooseFolder(nullptr, QRect(0, 0, 300, 45), "Output"),
                    &ViewChooseFolder::ViewChooseFolder_FolderChange);
    // The true selects folder mode, in which the path chooser asks the folder picker. The file
    // dialog tests pass false instead.
    return wrap(new ViewChoosePath(nullptr, QRect(0, 0, 300, 45), true), &ViewChoosePath::ViewChoosePathDelegate_PathChange);
}

// Objects released with deleteLater() go away only when their deferred delete event is handled,
// which a plain processEvents() does not do. A null receiver means the events of all objects.
void flush_deferred_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drags the data over the widget and drops it; returns whether the drag was accepted on entering.
bool drag_and_drop(QWidget* widget, const QMimeData& data)
{
    // The drop is sent even when the drag was refused, which a real drag would not do. This way a
    // refusal test also shows that the drop handler itself reports nothing.
    const QPoint centre = widget->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    // The events only point to the data. That is enough, because sendEvent() finishes handling
    // before it returns and the caller's data is still alive.
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return enter.isAccepted();
}

// The result is optional: tests that care only about the signals or the picture leave the pointer
// null.
void drop_urls(QWidget* widget, const QList<QUrl>& urls, bool* accepted = nullptr)
{
    QMimeData data;
    data.setUrls(urls);
    const bool result = drag_and_drop(widget, data);
    if (accepted)
        *accepted = result;
}

}  // namespace

class tst_Choosers : public QObject
{
    Q_OBJECT

private slots:
    // Without a usable temporary folder the file cases mean nothing, so a failure here stops the
    // whole run.
    void initTestCase() { QVERIFY(folder.isValid()); }

    void folder_chooser_lays_out_on_every_resize()
    {
        ViewChooseFolder chooser(nullptr, QRect(0, 0, 300, 45), "Output folder");
        chooser.show();  // a hidden widget gets its resize events only when shown
        QCOMPARE(chooser.caption_label()->fullText, QString("Output folder"));
        QCOMPARE(chooser.choose_button()->fullText, QString("Choose"));
        // The button keeps its width of 60 at the right edge, 300 - 60 = 240, and the caption ends
        // 5 pixels before it, at 235. The link takes the full width below the caption.
        QCOMPARE(chooser.choose_button()->geometry(), QRect(240, 0, 60, 25));
        QCOMPARE(chooser.caption_label()->geometry(), QRect(0, 0, 235, 20));
        QCOMPARE(chooser.file_link()->geometry(), QRect(0, 20, 300, 20));

        chooser.resize(400, 45);
        // After the resize to 400 only the right-hand side moves: 400 - 60 = 340 for the button
        // and 340 - 5 = 335 for the caption width.
        QCOMPARE(chooser.choose_button()->geometry(), QRect(340, 0, 60, 25));
        QCOMPARE(chooser.caption_label()->geometry(), QRect(0, 0, 335, 20));
        QCOMPARE(chooser.file_link()->geometry(), QRect(0, 20, 400, 20));
    }

    void path_chooser_button_carries_the_caption_at_the_top_right()
    {
        ViewChoosePath chooser(nullptr, QRect(0, 0, 300, 45), false, "Choose a video file");
        chooser.show();
        QCOMPARE(chooser.choose_button()->fullText, QString("Choose a video file"));
        const QRect button = chooser.choose_button()->geometry();
        // The width depends on the font in use, so it is compared with the measured text and not
        // with a fixed number.
        QVERIFY2(button.width() > chooser.choose_button()->fontMetrics().horizontalAdvance("Choose a video file"),
                 "the caption fits the button");
        // QRect counts its right edge as left + width - 1, so a button flush with a 300 pixel wide
        // chooser ends at 299.
        QCOMPARE(button.topRight(), QPoint(299, 0));
        chooser.resize(500, 60);
        // Widening from 300 to 500 shifts the button by exactly 200. Its size and top stay the
        // same although the height changed too.
        QCOMPARE(chooser.choose_button()->geometry(), button.translated(200, 0));
        // The link is 20 high, so at y = 35 it leaves 5 pixels free below it in a chooser of
        // height 60.
        QCOMPARE(chooser.file_link()->geometry(), QRect(0, 35, 500, 20));
        QCOMPARE(ViewChoosePath(nullptr, QRect(0, 0, 300, 45)).choose_button()->fullText, QString("Choose"));
    }

    void folder_picker_starts_in_the_current_folder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("startFolder");
        // Each case is added once per kind, with the kind in the row name so that a failure says
        // which chooser broke.
        for (const char* kind : {"folder chooser", "path chooser"}) {
            // With no path set, the picker is asked to start in ".", the current directory of the
            // process.
            QTest::addRow("%s, no folder yet", kind) << kind << "" << ".";
            QTest::addRow("%s, folder set", kind) << kind << "/media/rushes" << "/media/rushes";
        }
    }
    void folder_picker_starts_in_the_current_folder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QString, startFolder);
        // Has to be installed before the click, since it is what answers the request.
        FakeFolderPicker picker;
        Chooser chooser = make_chooser(kind);
        chooser.set_path(path);
        chooser.click();
        QCOMPARE(picker.calls, 1);
        // The chooser passes itself as the parent, so the dialog belongs to the window the user
        // clicked in.
        QCOMPARE(picker.parent, chooser.widget.get());
        QCOMPARE(picker.title, QString("Choose folder"));
        QCOMPARE(picker.startFolder, startFolder);
        QCOMPARE(picker.options, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }

    void folder_choice_is_taken_or_ignored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        for (const char* kind : {"folder chooser", "path chooser"}) {
            QTest::addRow("%s, cancelled", kind) << kind << "" << false;
            QTest::addRow("%s, new folder", kind) << kind << "/media/export" << true;
            // Paths are compared with case, so a folder that differs only in case counts as a new
            // choice for both kinds.
            QTest::addRow("%s, other case", kind) << kind << "/MEDIA/RUSHES" << true;
        }
        // The folder chooser reports the same folder again; the path chooser does not.
        QTest::addRow("folder chooser, same folder") << "folder chooser" << "/media/rushes" << true;
        // For the path chooser an unchanged folder is treated like a cancelled dialog: no signal,
        // and the multiple values mark stays.
        QTest::addRow("path chooser, same folder") << "path chooser" << "/media/rushes" << false;
    }
    void folder_choice_is_taken_or_ignored()
    {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        FakeFolderPicker picker;
        picker.answer = answer;
        Chooser chooser = make_chooser(kind);
        chooser.set_path("/media/rushes");
        // The mark only changes what the link shows; path() still returns the folder set just
        // before. Starting from this state shows whether a choice clears the mark.
        chooser.set_multiple_values(true);
        QCOMPARE(chooser.link_text(), QString("<multiple values>"));

        chooser.click();

        if (taken) {
            QCOMPARE(chooser.changes->count(), 1);
            // 42 is the tag given in wrap(), so the signal has to carry the chooser's own tag.
            QCOMPARE(chooser.changes->first(), QVariantList{42u});
            QCOMPARE(chooser.path(), answer);
            QCOMPARE(chooser.link_text(), answer);
            QVERIFY(!chooser.has_multiple_values());
        } else {
            // An ignored answer has to leave everything alone: no signal, the old path, the link
            // text and the mark.
            QCOMPARE(chooser.changes->count(), 0);
            QCOMPARE(chooser.path(), QString("/media/rushes"));
            QCOMPARE(chooser.link_text(), QString("<multiple values>"));
            QVERIFY(chooser.has_multiple_values());
        }
    }

    // The Qt-style path signal comes once per change, from a property write or a choice; the owner's
    // own set_path stays silent, as does a choice of the path already shown.
    void path_notifies_once_per_change_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder chooser") << "folder chooser";
        QTest::newRow("path chooser") << "path chooser";
    }
    void path_notifies_once_per_change()
    {
        QFETCH(QString, kind);
        FakeFolderPicker picker;
        Chooser chooser = make_chooser(kind);
        QWidget* widget = chooser.widget.get();
        // The chooser is held as a QWidget here, so the signal is named by text and looked up at
        // run time.
        QSignalSpy paths(widget, SIGNAL(pathChanged(QString)));

        QVERIFY(widget->setProperty("path", QStringLiteral("/media/a")));
        // The repeated write still returns true, because setProperty() reports whether the
        // property could be written. Only the spy shows that nothing changed.
        QVERIFY(widget->setProperty("path", QStringLiteral("/media/a")));
        QCOMPARE(paths.size(), 1);
        QCOMPARE(paths.at(0).at(0).toString(), QStringLiteral("/media/a"));
        QCOMPARE(chooser.link_text(), QStringLiteral("/media/a"));
        // Writing the property sends pathChanged but not the tagged change signal, which is kept
        // for choices made by the user.
        QCOMPARE(chooser.changes->count(), 0);

        chooser.set_path(QStringLiteral("/media/b"));
        // The count is still 1 although the path went from /media/a to /media/b: a direct
        // set_path() tells no one.
        QCOMPARE(paths.size(), 1);

        picker.answer = QStringLiteral("/media/c");
        chooser.click();
        QCOMPARE(paths.size(), 2);
        QCOMPARE(paths.at(1).at(0).toString(), QStringLiteral("/media/c"));
        QCOMPARE(chooser.changes->count(), 1);
        chooser.click();  // the same folder again: the folder chooser reports it, the path is unchanged
        QCOMPARE(paths.size(), 2);
        // The two signals part here. The folder chooser sends its tagged signal for the repeated
        // choice and reaches 2, while pathChanged stays at 2 for both kinds.
        QCOMPARE(chooser.changes->count(), kind == "folder chooser" ? 2 : 1);

        QSignalSpy tags(widget, SIGNAL(senderTagChanged(uint32_t)));
        // The tag was 42 from wrap(), so 7 is a change the first time and a repeat the second.
        QVERIFY(widget->setProperty("senderTag", 7u));
        QVERIFY(widget->setProperty("senderTag", 7u));
        QCOMPARE(tags.size(), 1);
        QCOMPARE(widget->property("senderTag").toUInt(), 7u);
    }

    // As a form loader makes them: the parent alone, then placed by a layout at their size hints.
    void made_with_a_parent_alone_in_a_layout()
    {
        // The form is the parent of both choosers and of the layout, and deletes them when it
        // leaves the scope.
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* folderChooser = new ViewChooseFolder(&form);
        auto* pathChooser = new ViewChoosePath(&form);
        layout->addWidget(folderChooser);
        layout->addWidget(pathChooser);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The two pointers have different types, so they are cast to the common base to fit in one
        // list.
        for (QWidget* chooser : {static_cast<QWidget*>(folderChooser), static_cast<QWidget*>(pathChooser)}) {
            // The layout gives both choosers the same column width, so one may be wider than its
            // hint, while the height has to match the hint exactly.
            QVERIFY(chooser->width() >= chooser->sizeHint().width());
            QCOMPARE(chooser->height(), chooser->sizeHint().height());
            // A size hint that is too small would leave a child partly outside the chooser, where
            // it would be cut off.
            for (QWidget* child : chooser->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(chooser->rect().contains(child->geometry()), child->metaObject()->className());
        }
        QCOMPARE(folderChooser->choose_button()->geometry().topRight(), QPoint(folderChooser->width() - 1, 0));
        QCOMPARE(folderChooser->file_link()->geometry(), QRect(0, 20, folderChooser->width(), 20));
        QCOMPARE(pathChooser->file_link()->geometry(), QRect(0, 20, pathChooser->width(), 20));
    }

    void file_dialog_opens_without_blocking_in_the_folder_of_the_path_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("directory");
        QTest::newRow("no path yet") << "" << QDir::currentPath();
        // The file need not exist for this case: only the folder part of its path decides where
        // the dialog opens.
        QTest::newRow("file path") << folder.filePath("clip.mov") << folder.path();
    }
    void file_dialog_opens_without_blocking_in_the_folder_of_the_path()
    {
        QFETCH(QString, path);
        QFETCH(QString, directory);
        // Not meant to answer anything here; it is installed to show that file mode never asks the
        // folder picker.
        FakeFolderPicker picker;
        ViewChoosePath chooser(nullptr, QRect(0, 0, 300, 45), false);
        chooser.set_path(path);
        // Control comes back while the dialog is still open. A blocking dialog would hang the test
        // here, with nobody to close it.
        QTest::mousePress(chooser.choose_button(), Qt::LeftButton);

        QCOMPARE(picker.calls, 0);
        QFileDialog* dialog = chooser.file_dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->parent(), &chooser);
        QVERIFY(dialog->isVisible());
        // The dialog is modal although it does not block the caller: the user cannot work in the
        // chooser's window meanwhile, but the event loop goes on.
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->directory().absolutePath(), directory);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        // Only local files are offered, because the result is used as a plain file path.
        QCOMPARE(dialog->supportedSchemes(), QStringList{"file"});

        // A second click replaces the dialog; the first one is released.
        QPointer<QFileDialog> first = dialog;
        QTest::mousePress(chooser.choose_button(), Qt::LeftButton);
        // The replaced dialog is released by deferred deletion, so the QPointer becomes null only
        // once those events are handled.
        flush_deferred_deletes();
        QVERIFY(first.isNull());
        QVERIFY(chooser.file_dialog());
        chooser.file_dialog()->reject();
        flush_deferred_deletes();
        QVERIFY(!chooser.file_dialog());
        // The pointer being null is not enough. This also shows that no closed dialog lives on as
        // a child of the chooser, where one more would gather with each click.
        QVERIFY(chooser.findChildren<QFileDialog*>().isEmpty());
    }

    void file_dialog_result_is_taken_only_when_new_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("taken");
        QTest::newRow("cancelled") << "other.mov" << false << false;
        QTest::newRow("other file") << "other.mov" << true << true;
        // Choosing the file already set counts as no choice, even though the dialog was accepted.
        QTest::newRow("same file") << "clip.mov" << true << false;
    }
    void file_dialog_result_is_taken_only_when_new()
    {
        QFETCH(QString, selection);
        QFETCH(bool, accept);
        QFETCH(bool, taken);
        const QString current = make_file("clip.mov");
        // In the "same file" row this writes the same file again and returns the same path as
        // current.
        const QString selected = make_file(selection);
        ViewChoosePath chooser(nullptr, QRect(0, 0, 300, 45), false);
        chooser.senderTag = 9;
        chooser.set_path(current);
        // Set after the path, so that a choice that is not taken can be seen to leave both the old
        // path and the mark in place.
        chooser.set_multiple_values(true);
        QSignalSpy changes(&chooser, &ViewChoosePath::ViewChoosePathDelegate_PathChange);
        LogCapture log;

        QTest::mousePress(chooser.choose_button(), Qt::LeftButton);
        QPointer<QFileDialog> dialog = chooser.file_dialog();
        QVERIFY(dialog);
        // Stands in for the user's selection; whether it counts is decided by the accept or reject
        // that follows.
        dialog->selectFile(selected);
        if (accept)
            static_cast<QDialog*>(dialog.data())->accept();  // QFileDialog's own accept() is protected
        else
            dialog->reject();
        flush_deferred_deletes();

        // The dialog is released on either outcome, not only after an accepted file.
        QVERIFY(dialog.isNull());
        QVERIFY(!chooser.file_dialog());
        QCOMPARE(changes.count(), taken ? 1 : 0);
        QCOMPARE(chooser.path(), taken ? selected : current);
        QCOMPARE(chooser.has_multiple_values(), !taken);
        QCOMPARE(chooser.file_link()->label->fullText, taken ? selected : QString("<multiple values>"));
        if (taken)
            QCOMPARE(changes.first(), QVariantList{9u});
        QCOMPARE(log.count("Choose file name idem"), 0);  // unlike the file link, the chooser says nothing
    }

    void thumbnail_reports_a_drop_by_its_extension_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<bool>("supported");
        QTest::newRow("listed") << "clip.mov" << QStringList{"mp4", "mov"} << true;
        // This row and the next show that case is ignored on both sides, in the file name and in
        // the list.
        QTest::newRow("file in capitals") << "CLIP.MOV" << QStringList{"mov"} << true;
        QTest::newRow("list in capitals") << "clip.mov" << QStringList{"MOV"} << true;
        QTest::newRow("other kind") << "notes.txt" << QStringList{"mov", "mp4"} << false;
        QTest::newRow("no extension") << "README" << QStringList{"mov"} << false;
        // Only the part after the last dot counts, so "mov" at the start of the name does not
        // help.
        QTest::newRow("extension only as part of the name") << "mov.txt" << QStringList{"mov"} << false;
        QTest::newRow("empty list accepts any file") << "notes.txt" << QStringList{} << true;
    }
    void thumbnail_reports_a_drop_by_its_extension()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, extensions);
        QFETCH(bool, supported);
        // The file has to exist, because a path to a missing file is refused on entering, before
        // its extension matters.
        const QString path = make_file(fileName);
        ViewThumbnailDragDropFile thumbnail(nullptr, QRect(0, 0, 80, 60), extensions);
        thumbnail.senderTag = 17;
        QVERIFY(thumbnail.acceptDrops());
        QSignalSpy newFile(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropNewFile);
        QSignalSpy unsupported(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropUnsupportedFile);

        bool accepted = false;
        drop_urls(&thumbnail, {QUrl::fromLocalFile(path)}, &accepted);

        // The drag is accepted in the unsupported cases too: entering asks only for one local
        // file, and the extension is judged on the drop, so that the owner can be told why nothing
        // happened.
        QVERIFY(accepted);
        if (supported) {
            QCOMPARE(unsupported.count(), 0);
            QCOMPARE(newFile.count(), 1);
            QCOMPARE(newFile.first(), QVariantList({17u, path}));
        } else {
            QCOMPARE(newFile.count(), 0);
            QCOMPARE(unsupported.count(), 1);
            // The refusal also carries the list of accepted extensions, as it was given, so that
            // the owner can show it in a message.
            QCOMPARE(unsupported.first(), QVariantList({17u, path, extensions}));
        }
    }

    void thumbnail_shows_only_accepted_pictures()
    {
        ViewThumbnailDragDropFile thumbnail(nullptr, QRect(0, 0, 80, 60), {"png", "mov"});
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_picture("wide.png", QSize(40, 20)))});
        // The picture keeps its own size; image() does not return it scaled to the 80 x 60 widget.
        QCOMPARE(thumbnail.image().size(), QSize(40, 20));

        // An accepted file that is no picture, and a picture of a kind not accepted, keep it.
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_file("clip.mov"))});
        QCOMPARE(thumbnail.image().size(), QSize(40, 20));
        // A readable JPEG, but "jpg" is not in this list, so the extension is what keeps it out.
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_picture("square.jpg", QSize(10, 10)))});
        QCOMPARE(thumbnail.image().size(), QSize(40, 20));

        // Shows that a second picture does replace the first, so the unchanged sizes above are not
        // just a thumbnail stuck on its first image.
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_picture("tall.PNG", QSize(10, 30)))});
        QCOMPARE(thumbnail.image().size(), QSize(10, 30));
    }

    // A picture Qt refuses to decode is no new file: the picture shown stays and the drop is
    // reported as unsupported.
    void thumbnail_keeps_its_picture_when_a_picture_does_not_decode_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cut short") << "truncated";
        QTest::newRow("past the allocation limit") << "too large";
        QTest::newRow("only the name of a picture") << "text";
    }
    void thumbnail_keeps_its_picture_when_a_picture_does_not_decode()
    {
        QFETCH(QString, kind);
        ViewThumbnailDragDropFile thumbnail(nullptr, QRect(0, 0, 80, 60), {"png"});
        drop_urls(&thumbnail, {QUrl::fromLocalFile(make_picture("shown.png", QSize(40, 20)))});
        QCOMPARE(thumbnail.image().size(), QSize(40, 20));

        QString path = make_picture("refused.png", QSize(400, 300));
        // The limit applies to the whole process, so the old value is kept in order to put it
        // back.
        const int oldLimit = QImageReader::allocationLimit();
        if (kind == "truncated") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The first 60 bytes still hold the PNG signature and header, 8 + 25 = 33 bytes, but
            // not the full pixel data. The file is recognised as a PNG and fails only while
            // decoding.
            QVERIFY(file.resize(60));
        } else if (kind == "too large") {
            QImageReader::setAllocationLimit(0);  // Qt takes 0 as no limit: 1 MB is below this picture
            QImage big(QSize(1200, 1000), QImage::Format_ARGB32);
            big.fill(Qt::blue);
            QVERIFY(big.save(path, "PNG"));
            // The picture needs 1200 x 1000 x 4 = 4.8 million bytes when decoded, well over the 1
            // MB allowed here.
            QImageReader::setAllocationLimit(1);
        } else {
            path = make_file("text.png");
        }
        QSignalSpy newFile(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropNewFile);
        QSignalSpy unsupported(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropUnsupportedFile);
        drop_urls(&thumbnail, {QUrl::fromLocalFile(path)});
        // Put back before the checks, because a failing check leaves the function at once and
        // later tests would inherit the small limit.
        QImageReader::setAllocationLimit(oldLimit);

        QCOMPARE(thumbnail.image().size(), QSize(40, 20));
        QCOMPARE(newFile.count(), 0);
        QCOMPARE(unsupported.count(), 1);
        // The second argument of the signal is the path, so the report names the file that could
        // not be read.
        QCOMPARE(unsupported.first().at(1).toString(), path);
    }

    void thumbnail_refuses_what_is_not_one_local_file_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        // Both files exist and would be accepted alone, so their number is the only reason for the
        // refusal.
        QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(make_file("a.mov")),
                                                  QUrl::fromLocalFile(make_file("b.mov"))};
        QTest::newRow("folder") << QList<QUrl>{QUrl::fromLocalFile(folder.path())};
        QTest::newRow("missing file") << QList<QUrl>{QUrl::fromLocalFile(folder.filePath("gone.mov"))};
        QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.com/clip.mov")};
        QTest::newRow("no address") << QList<QUrl>{};
    }
    void thumbnail_refuses_what_is_not_one_local_file()
    {
        QFETCH(QList<QUrl>, urls);
        // An empty list accepts any extension, so a refusal here cannot come from the file type.
        ViewThumbnailDragDropFile thumbnail(nullptr, QRect(0, 0, 80, 60), {});
        QSignalSpy newFile(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropNewFile);
        QSignalSpy unsupported(&thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropUnsupportedFile);
        // Starts as true, so the check below passes only if drop_urls() really wrote a refusal
        // into it.
        bool accepted = true;
        drop_urls(&thumbnail, urls, &accepted);
        QVERIFY(!accepted);
        // The drop event was sent despite the refusal, and even then neither signal may come.
        QCOMPARE(newFile.count() + unsupported.count(), 0);
    }

    void files_page_logs_each_choice_with_its_path()
    {
        FakeFolderPicker picker;
        picker.answer = "/media/export";
        QWidget window;
        window.resize(800, 500);
        auto* page = new FilesPage(&window);
        page->setGeometry(window.rect());
        // The children looked up below have to exist first, so the page is built before any of
        // them is searched for.
        page->ensure_built();
        QStringList log;
        connect(page, &GalleryPage::event_logged, [&log](const QString& line) { log << line; });

        QTest::mousePress(page->findChild<ViewChooseFolder*>()->choose_button(), Qt::LeftButton);
        // A chooser in file mode would open a real dialog, so only those in folder mode are
        // clicked. The list below has one path chooser line, so one such chooser is expected.
        for (ViewChoosePath* chooser : page->findChildren<ViewChoosePath*>())
            if (chooser->folderMode)
                QTest::mousePress(chooser->choose_button(), Qt::LeftButton);
        const QString notes = make_file("notes.txt");
        // A .txt file is not among the page's extensions, so the drop gives the longest line, with
        // the path and the joined list.
        drop_urls(page->findChild<ViewThumbnailDragDropFile*>(), {QUrl::fromLocalFile(notes)});

        // The whole list is compared, so an extra line, a missing one or a changed order fails.
        // The order is that of the clicks and the drop above.
        QCOMPARE(log, QStringList({"ViewChooseFolder_FolderChange tag=10 path=/media/export",
                                   "ViewChoosePathDelegate_PathChange tag=11 path=/media/export",
                                   "ViewThumbnailDragDropFile_DropUnsupportedFile tag=13 filePath=" + notes
                                       + " arr_valid_exts=png,jpg,jpeg,mov,mp4"}));
    }

private:
    // Writes plain text whatever the name says, so "text.png" is a picture in name only. An
    // existing file of that name is overwritten, and the content is on disk when this returns,
    // because the QFile closes itself.
    QString make_file(const QString& name)
    {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("not a picture");
        return file.fileName();
    }
    QString make_picture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = folder.filePath(name);
        // The format is chosen from the suffix in lower case, so "tall.PNG" is written as a PNG.
        // Any other suffix gives a JPEG.
        image.save(path, QFileInfo(name).suffix().toLower() == "png" ? "PNG" : "JPG");
        return path;
    }

    // Removed with its contents when the test object is destroyed. Until then the files stay, so
    // tests that use the same name write to the same path.
    QTemporaryDir folder;
};

QTEST_MAIN(tst_Choosers)
#include "tst_Choosers.moc"

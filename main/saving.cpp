// Saving: the file dialog, the questions around it, writing a file whole or not at all, and the
// saved pictures.
#include "Unit1.h"
#include "controller/front_end.h"
#include "controller/texts.h"
#include "form_controls.h"
#include "picture_painter.h"
#include "settings.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <utility>

using controller::Control;

namespace
{

// "„file“ konnte nicht gespeichert werden: reason", in the user's language.
QString notSaved(const QString& path, const QString& reason)
{
    return translatedText(controller::texts::kNotSaved).arg(path, reason);
}

// Why a write failed, in the user's words: the system's error number names what a user can act
// on; anything else keeps the toolkit's text.
QString writeFailure(int error, const QString& otherwise)
{
    switch (error) {
    case ENOSPC:
        return TForm1::tr("Auf dem Datenträger ist kein Platz mehr");
    case EDQUOT:
        return TForm1::tr("Der zugeteilte Speicherplatz ist aufgebraucht");
    case EFBIG:
        return TForm1::tr("Die Datei würde größer, als das System erlaubt");
    case EROFS:
        return TForm1::tr("Der Datenträger ist schreibgeschützt");
    case EACCES:
    case EPERM:
        return TForm1::tr("Keine Berechtigung, dort zu schreiben");
    case ENOENT:
        return TForm1::tr("Den Ordner gibt es nicht");
    case ENOTDIR:
        return TForm1::tr("Ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return TForm1::tr("Der Name ist der eines Ordners");
    case ENAMETOOLONG:
        return TForm1::tr("Der Name ist zu lang");
    case EIO:
        return TForm1::tr("Der Datenträger meldet einen Ein-/Ausgabefehler");
    default:
        return otherwise;
    }
}

// The file a typed name stands for. A table keeps the extension typed, unless there is none or it
// names a picture format: then ".csv" is added. A picture is written in the format its extension
// names where the toolkit can write that one ("kurve.jpg" as JPEG); any other extension, or none,
// gets ".png" added, so that no file holds data other than its name says ("z.csv" becomes
// "z.csv.png").
struct FileToWrite {
    QString path;
    QByteArray format; // of a picture, as the toolkit names it
};

FileToWrite fileToWrite(const QString& typed, bool isTable)
{
    const QByteArray suffix = QFileInfo(typed).suffix().toLower().toLatin1();
    const bool pictureFormat =
        !suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix);
    if (isTable)
        return {pictureFormat || suffix.isEmpty() ? typed + QStringLiteral(".csv") : typed, {}};
    if (pictureFormat)
        return {typed, suffix};
    return {typed + QStringLiteral(".png"), QByteArrayLiteral("png")};
}

// Why a folder that exists takes no new file: the system says "no such file" for a file that
// cannot be made in a folder of its own (/proc), which would only puzzle.
QString folderRefuses(const QString& path, int error)
{
    if (error == ENOENT && QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return TForm1::tr("Der Ordner nimmt keine neuen Dateien an");
    return {};
}

} // namespace

// Asks for the file and writes it whole or not at all: a failure leaves no half-written file, an
// old file of the name stays as it was, and a message names the file and the reason. A file that
// exists is replaced only when the user agrees, whether its name was typed whole or got its
// extension here. Every step is checked, the flush included: a file that fits the write buffer is
// written only when it is flushed, and a failure there must not pass for success.
bool FormControls::saveExport(controller::Export what, std::string_view suggestedName,
                              std::string_view table)
{
    using controller::Export;
    const bool isTable = what == Export::CurveTable;
    const QDate today = QDate::currentDate();
    const QString name = text(
        controller::exportFileName(what, suggestedName, today.year(), today.month(), today.day()));
    const QString typed = m_form.chooseSaveFile(name, isTable ? TForm1::tr("Tabelle (*.csv)")
                                                              : TForm1::tr("Bild (*.png)"));
    if (typed.isEmpty())
        return false; // the user cancelled
    const auto [path, format] = fileToWrite(typed, isTable);
    if (QFileInfo(path).completeBaseName().trimmed().isEmpty()) {
        m_form.showWarning(
            notSaved(path, TForm1::tr("Der Name ist leer oder besteht nur aus Leerzeichen")));
        return false;
    }
    if (QFileInfo(path).isFile() && !m_form.confirmOverwrite(path))
        return false;

    QByteArray picture;
    if (!isTable) {
        QImage image = what == Export::ViewPicture ? m_form.viewPicture() : m_form.curvePicture();
        if (what == Export::CurvePictureDouble) // every pixel a sharp 2 x 2 block, for print
            image = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QBuffer buffer(&picture);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format.constData())) {
            m_form.showWarning(notSaved(path, translatedText(controller::texts::kPictureNotMade)));
            return false;
        }
    }
    const char* data = isTable ? table.data() : picture.constData();
    const auto size = static_cast<qint64>(isTable ? table.size() : picture.size());

    QSaveFile file(path);
    int error = 0;
    // Each step runs only after the one before it succeeded; errno is read right after the step
    // that failed.
    const auto step = [&error](auto&& action) {
        errno = 0;
        const bool done = action();
        if (!done)
            error = errno;
        return done;
    };
    if (step([&] { return file.open(QIODevice::WriteOnly); }) &&
        step([&] { return file.write(data, size) == size; }) &&
        step([&] { return file.flush() && file.error() == QFileDevice::NoError; }) &&
        step([&] { return file.commit(); }))
        return true;
    if (error == 0 && QFileInfo(path).isDir())
        error = EISDIR; // the toolkit refuses it before the system is asked
    QString reason = folderRefuses(path, error);
    if (reason.isEmpty())
        reason = writeFailure(error, file.errorString());
    file.cancelWriting(); // the temporary file goes; an old file of the name was never touched
    m_form.showWarning(notSaved(path, reason));
    return false;
}

namespace
{
const QString kSaveFolderKey = QStringLiteral("saveFolder");
} // namespace

// The dialog opens in the folder chosen last, in this session or before; the home folder the
// first time, or when that folder is gone. Whether to replace a file that exists is asked after
// the dialog (saveExport), once its name is whole.
QString TForm1::askSaveFile(const QString& suggestedName, const QString& filter)
{
    if (m_saveFolder.isEmpty()) {
        const QString kept = windowSettings().value(kSaveFolderKey).toString();
        m_saveFolder = !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::homePath();
    }
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Speichern unter"), QDir(m_saveFolder).filePath(suggestedName), filter, nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty()) {
        m_saveFolder = QFileInfo(chosen).absolutePath();
        windowSettings().setValue(kSaveFolderKey, m_saveFolder);
    }
    return chosen;
}

bool TForm1::askOverwrite(const QString& path)
{
    return QMessageBox::question(this, QStringLiteral("Veltrano Effekt"),
                                 tr("„%1“ existiert bereits. Überschreiben?").arg(path)) ==
           QMessageBox::Yes;
}

// Save, Discard and Cancel with the controller's texts, in the places the platform gives them;
// Escape or the dialog's close button is Cancel.
controller::UnsavedAnswer TForm1::askUnsaved()
{
    using controller::UnsavedAnswer;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Veltrano Effekt"),
                    translatedText(controller::texts::kDiscardCurves),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    const std::array<std::pair<QMessageBox::StandardButton, UnsavedAnswer>, 3> answers{{
        {QMessageBox::Save, UnsavedAnswer::Save},
        {QMessageBox::Discard, UnsavedAnswer::Discard},
        {QMessageBox::Cancel, UnsavedAnswer::Cancel},
    }};
    for (const auto& [button, answer] : answers)
        box.button(button)->setText(
            translatedText(controller::texts::kUnsavedAnswers[static_cast<int>(answer)]));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& [button, answer] : answers)
        if (chosen == button)
            return answer;
    return UnsavedAnswer::Cancel;
}

void TForm1::warn(const QString& message)
{
    QMessageBox::warning(this, QStringLiteral("Veltrano Effekt"), message);
}

// The saved pictures, painted from the behaviour's descriptions; a control's pixels are what the
// control paints.
namespace
{
QImage painted(const FormControls& controls, const controller::PictureDescription& picture)
{
    return paintedPicture(picture, [&controls](QPainter& p, Control control, const QRectF& box) {
        QWidget* widget = controls.widget(control);
        p.save();
        p.translate(box.topLeft());
        p.scale(box.width() / widget->width(), box.height() / widget->height());
        widget->render(&p, QPoint(), QRegion(), {});
        p.restore();
    });
}
} // namespace

QImage TForm1::curvePicture() const { return painted(*m_controls, behaviour.curvePicture()); }

QImage TForm1::viewPicture() const { return painted(*m_controls, behaviour.viewPicture()); }

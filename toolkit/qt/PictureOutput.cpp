// Rendering the client area into an image, and where it goes from there.
#include "qt/PictureOutput.h"

#include "Enlarge.h"
#include "FormPicture.h"
#include "qt/Convert.h"
#include "qt/Fonts.h"
#include "qt/PaintedText.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <utility>

namespace {

// Qt's file dialog keeps its history in the person's configuration
// (QtProject.conf) as it closes. The program writes nothing the person did
// not ask for, so while the dialog lives, Qt's settings point at a folder
// that cannot be made: the dialog remembers nothing, and writes nothing.
class SettingsNowhere {
public:
    SettingsNowhere()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
    ~SettingsNowhere()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    SettingsNowhere(const SettingsNowhere&) = delete;
    SettingsNowhere& operator=(const SettingsNowhere&) = delete;
};

QString saveLabel(const Form& form)
{
    const CommandText* save = form.lesson().Texts.of(Command::SavePicture);
    return save ? QString::fromStdString(save->label) : QString();
}

} // namespace

PictureOutput::PictureOutput(Form& form, QWidget& window, std::function<int()> zoomShown, AskFile ask)
    : m_form(form)
    , m_window(window)
    , m_zoomShown(std::move(zoomShown))
    , m_ask(std::move(ask))
{
}

QImage PictureOutput::picture() const
{
    const FormPicture core = formPicture(m_form, m_zoomShown(), qtTextMeasure());
    QImage image = toQImage(enlargedRaster(core.pixels, core.zoom)).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    PaintedText(core.text).paint(painter, QRegion(image.rect()));
    return image;
}

void PictureOutput::copy() const
{
    QGuiApplication::clipboard()->setImage(picture());
}

void PictureOutput::save() const
{
    // The animation goes on behind the dialog: the picture is the one on
    // show when the person asked.
    const QImage image = picture();
    QString file = m_ask(&m_window, saveLabel(m_form), suggestedFile());
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".png");
    // Written whole or not at all: a failed write leaves no broken file.
    QSaveFile out(file);
    QImageWriter writer(&out, "png");
    QString error;
    if (!out.open(QIODevice::WriteOnly))
        error = out.errorString();
    else if (!writer.write(image))
        error = writer.errorString();
    else if (!out.commit())
        error = out.errorString();
    if (!error.isEmpty())
        QMessageBox::warning(&m_window, saveLabel(m_form), QDir::toNativeSeparators(file) + "\n\n" + error);
}

QString PictureOutput::suggestedFile() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QString::fromStdString(m_form.lesson().PictureFile));
}

QString PictureOutput::askWithDialog(QWidget* parent, const QString& title, const QString& suggested)
{
    const SettingsNowhere nowhere;
    return QFileDialog::getSaveFileName(parent, title, suggested, QStringLiteral("PNG (*.png)"));
}

// The picture commands, wired to the page's clipboard and downloads.
#include "web/PictureCommands.h"

#include "web/Clipboard.h"

PictureCommands::PictureCommands(Form& form, int box)
    : m_form(form)
    , m_box(box)
{
    m_form.OnCopyPicture = [this] {
        compose();
        dom_copy_picture(m_box);
    };
    m_form.OnSavePicture = [this] {
        compose();
        dom_save_picture(m_form.PictureFile.c_str());
    };
    m_listeners.emplace_back(m_box, "picturerefused", [this] {
        m_form.noticePictureNotCopied();
        return false;
    });
}

PictureCommands::~PictureCommands()
{
    m_form.OnCopyPicture = nullptr;
    m_form.OnSavePicture = nullptr;
}

void PictureCommands::compose()
{
    const Rect content = m_form.contentBounds();
    dom_compose_picture(m_box, content.right(), content.bottom(), m_form.zoom());
}

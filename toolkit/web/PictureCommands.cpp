// The picture commands, wired to the page's clipboard and downloads.
#include "web/PictureCommands.h"

#include "web/Clipboard.h"

PictureCommands::PictureCommands(Form& form, int box)
    : m_form(form)
    , m_box(box)
{
    m_form.lesson().OnCopyPicture = [this] {
        compose();
        dom_copy_picture(m_box);
    };
    m_form.lesson().OnSavePicture = [this] {
        compose();
        dom_save_picture(m_form.lesson().PictureFile.c_str());
    };
    m_listeners.emplace_back(m_box, "picturerefused", [this] {
        m_form.lesson().noticePictureNotCopied();
        return false;
    });
}

PictureCommands::~PictureCommands()
{
    m_form.lesson().OnCopyPicture = nullptr;
    m_form.lesson().OnSavePicture = nullptr;
}

void PictureCommands::compose()
{
    const Rect content = m_form.contentBounds();
    dom_compose_picture(m_box, content.right(), content.bottom(), m_form.lesson().zoom());
}

#include "searchbuffer.h"

#include "frmmain.h"
#include "richtextbox.h"

void resetSearchBuffer(frmMain &form)
{
    RichTextBox *buffer = form.rtfContent;
    buffer->setText(QString());
    buffer->setSelStart(0);
    buffer->setSelLength(buffer->Text().size());
    buffer->setSelColor(QColor(Qt::black));
    buffer->setSelBold(false);
    buffer->setSelFontSize(10);
}

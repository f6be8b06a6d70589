#include "DialogSimpleMsg.h"

#include "ViewLabel.h"

DialogSimpleMsg::DialogSimpleMsg(QWidget* parent, const QString& message)
    : DialogAsk(parent, message, QStringList{tr("Ok")})
{
    messageLabel->set_align_center();
}

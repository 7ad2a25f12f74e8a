#include "AboutDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "AppIcon.h"

namespace rqn {

QString SupportContact() { return QStringLiteral(RQN_SUPPORT_CONTACT); }

QString AboutDialog::Terms(const QString& language) {
  for (const QString& name : {QStringLiteral(":/terms/LICENSE.%1.txt").arg(language),
                              QStringLiteral(":/terms/LICENSE.txt")}) {
    QFile file(name);
    if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
  }
  return {};
}

AboutDialog::AboutDialog(const QString& settings, const QString& log, const QString& language,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(kAboutName));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("About RQN+ Product Info"));
  auto* icon = new QLabel(this);
  icon->setPixmap(AppIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  const QString contact = SupportContact();
  QString text = QStringLiteral("<p><b>RQN+ Product Info %1</b></p>")
                     .arg(QStringLiteral(RQN_VERSION).toHtmlEscaped());
  text += QStringLiteral("<p>%1</p>").arg(
      tr("Reads an RQN+ drive's product information over its serial link, and puts a frame-B "
         "drive's brake switch back to Fitted.")
          .toHtmlEscaped());
  text += QStringLiteral("<p>%1</p>").arg(
      (contact.isEmpty()
           ? tr("Support: ask the supplier you received the tool from; they pass on what they "
                "cannot answer to RQN+ service.")
           : tr("Support: %1").arg(contact))
          .toHtmlEscaped());
  if (!settings.isEmpty()) {
    text += QStringLiteral("<p>%1</p>").arg(
        tr("Your settings (the port each button stands for, the language, and any correction a "
           "drive did not confirm) are kept in %1.")
            .arg(settings)
            .toHtmlEscaped());
  }
  if (!log.isEmpty()) {
    text += QStringLiteral("<p>%1</p>").arg(
        tr("The service log is kept on this computer only, in %1. Nothing leaves the computer. "
           "Deleting that file, while the tool is closed, deletes the log.")
            .arg(log)
            .toHtmlEscaped());
  }
  text_ = new QLabel(text, this);
  text_->setObjectName(QStringLiteral("aboutText"));
  text_->setWordWrap(true);
  text_->setTextFormat(Qt::RichText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* termsLabel = new QLabel(tr("Terms of use:"), this);
  terms_ = new QTextBrowser(this);
  terms_->setObjectName(QStringLiteral("terms"));
  terms_->setPlainText(Terms(language));
  terms_->setAccessibleName(termsLabel->text());
  termsLabel->setBuddy(terms_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(text_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(termsLabel);
  layout->addWidget(terms_, 1);
  layout->addWidget(buttons);
  resize(560, 520);
}

}  // namespace rqn

/*
 * Shows message boxes and file dialogs over Qt's own, parented to the widget given. message builds
 * a Yes/No(/Cancel) or OK box from the request and maps the button pressed back to an Answer.
 * chooseFile turns the filter text into Qt's form through QtFileFilter before it opens the dialog.
 */
#include "platform/QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/LineBreaks.h"

// Turns "desc(*.tbk)|*.tbk" into "desc (*.tbk)": the part before the bar loses any parenthesised
// tail, and the pattern after the bar is put back in parentheses; a filter with no bar is passed
// on unchanged.
QString QtFileFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(QLatin1Char('|'));
  if (bar < 0) return filter;
  const QString description = filter.left(bar);
  const QString pattern = filter.mid(bar + 1);
  const qsizetype open = description.indexOf(QLatin1Char('('));
  const QString name = open < 0 ? description : description.left(open);
  return name + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

Dialogs::Answer QtDialogs::message(const Message& m) {
  QMessageBox box(parent_);
  box.setText(WithLfBreaks(m.text));
  box.setWindowTitle(m.title.isEmpty() ? QStringLiteral("Quillmora") : m.title);
  switch (m.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
  }
  // Only these two button sets get their own buttons; every other set shows a single OK.
  if (m.buttons == Buttons::YesNo || m.buttons == Buttons::YesNoCancel) {
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    QPushButton* cancel = m.buttons == Buttons::YesNoCancel
                              ? box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole)
                              : nullptr;
    box.setDefaultButton(m.defaultButton == DefaultButton::Second ? no : yes);
    // Escape and closing the window press Cancel when there is one, else No, so closing never
    // reads as Yes.
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    // With a Cancel button, anything but Yes or No (Cancel, Escape, closing the window) answers
    // Cancel; without one, it answers No.
    if (cancel && box.clickedButton() != no) return Answer::Cancel;
    return Answer::No;
  }
  // However this box is closed, the answer is Ok.
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  return Answer::Ok;
}

QString QtDialogs::chooseFile(const FileRequest& r) {
  QFileDialog dialog(parent_);
  if (!r.title.isEmpty()) dialog.setWindowTitle(r.title);
  dialog.setNameFilter(QtFileFilter(r.filter));
  if (!r.initialDir.isEmpty()) dialog.setDirectory(r.initialDir);
  dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(r.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Program files ask their own overwrite question; other saves let the dialog ask.
  if (r.save) dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
  if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
  if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
  // A dialog that was cancelled, or accepted with nothing selected, gives an empty path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

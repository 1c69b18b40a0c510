// The program's boxes on Qt widgets.
#include "workspace/ui/CaixasQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace {
// The box's parent is whichever window of the program is active; with none active, the box opens
// without a parent.
QWidget* Dono() { return QApplication::activeWindow(); }

// An empty title is replaced by the application's name, so callers can pass an empty string.
QString Titulo(const QString& t) { return t.isEmpty() ? QApplication::applicationName() : t; }

QMessageBox::Icon Icone(IconeCaixa i) {
  switch (i) {
    case IconeCaixa::Erro: return QMessageBox::Critical;
    case IconeCaixa::Informacao: return QMessageBox::Information;
    case IconeCaixa::Aviso: return QMessageBox::Warning;
    case IconeCaixa::Pergunta: return QMessageBox::Question;
    case IconeCaixa::Nenhum: break;
  }
  // IconeCaixa::Nenhum, and any value the switch does not list, gets a box with no icon.
  return QMessageBox::NoIcon;
}
}  // namespace

void CaixasQt::Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) {
  QMessageBox caixa(Icone(icone), Titulo(titulo), texto, QMessageBox::Ok, Dono());
  caixa.exec();
}

RespostaCaixa CaixasQt::Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto,
                                 BotoesCaixa botoes) {
  // Ok alone is both the button set and the default key, for BotoesCaixa::Ok and for any value not
  // listed; only YesNo and YesNoCancel make Yes the default.
  QMessageBox::StandardButtons b = QMessageBox::Ok;
  QMessageBox::StandardButton defeito = QMessageBox::Ok;
  switch (botoes) {
    case BotoesCaixa::Ok: break;
    case BotoesCaixa::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case BotoesCaixa::YesNo: b = QMessageBox::Yes | QMessageBox::No; defeito = QMessageBox::Yes; break;
    case BotoesCaixa::YesNoCancel:
      b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      defeito = QMessageBox::Yes;
      break;
    case BotoesCaixa::NoOk: b = QMessageBox::No | QMessageBox::Ok; break;
    case BotoesCaixa::OkAbort: b = QMessageBox::Ok | QMessageBox::Abort; break;
  }
  QMessageBox caixa(Icone(icone), Titulo(titulo), texto, b, Dono());
  caixa.setDefaultButton(defeito);
  // exec() returns the standard button pressed. Cancel has no case here, so it falls through to
  // the answer below; for example, Cancel on a YesNoCancel box returns RespostaCaixa::Cancel.
  switch (caixa.exec()) {
    case QMessageBox::Ok: return RespostaCaixa::Ok;
    case QMessageBox::Yes: return RespostaCaixa::Yes;
    case QMessageBox::No: return RespostaCaixa::No;
    case QMessageBox::Abort: return RespostaCaixa::Abort;
    default: break;
  }
  // Escape or the close box: the answer that does nothing.
  return botoes == BotoesCaixa::YesNo || botoes == BotoesCaixa::NoOk     ? RespostaCaixa::No
         : botoes == BotoesCaixa::Ok || botoes == BotoesCaixa::OkAbort ? RespostaCaixa::Ok
                                                                         : RespostaCaixa::Cancel;
}

std::optional<QString> CaixasQt::Entrada(const QString& titulo, const QString& prompt, const QString& defeito) {
  bool ok = false;
  // ok is false only when the box is cancelled, so an accepted empty text comes back as an empty
  // string, not as nullopt.
  const QString t = QInputDialog::getText(Dono(), Titulo(titulo), prompt, QLineEdit::Normal, defeito, &ok);
  if (!ok) return std::nullopt;
  return t;
}

// Ficheiro calls this after turning the platform's native dialog off, so these labels appear in
// the dialog it shows.
void RotulaDialogoFicheiro(QFileDialog& d, bool gravar) {
  d.setLabelText(QFileDialog::Accept, gravar ? QStringLiteral("&Save") : QStringLiteral("&Open"));
  d.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancel"));
  d.setLabelText(QFileDialog::FileType, QStringLiteral(" Files Types"));
  d.setLabelText(QFileDialog::FileName, QStringLiteral(" Files"));
  d.setLabelText(QFileDialog::LookIn, QStringLiteral(" Drives"));
}

std::optional<QString> CaixasQt::Ficheiro(const PedidoFicheiro& pedido) {
  QFileDialog d(Dono(), pedido.titulo);
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  // The dialog asks no question before a save over an existing file.
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!pedido.filtro.isEmpty()) d.setNameFilter(pedido.filtro);
  d.setAcceptMode(pedido.gravar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Save dialogs and requests with qualquer accept a name that does not exist yet; other dialogs
  // accept only an existing file.
  d.setFileMode(pedido.gravar || pedido.qualquer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  RotulaDialogoFicheiro(d, pedido.gravar);
  if (!pedido.pasta.isEmpty()) {
    const QFileInfo f(pedido.pasta);
    // A folder opens the dialog in that folder; any other path is preselected as the file.
    if (f.isDir())
      d.setDirectory(pedido.pasta);
    else
      d.selectFile(pedido.pasta);
  }
  // Only the first selected file is returned.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().first();
}

void CaixasQt::AbrirUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

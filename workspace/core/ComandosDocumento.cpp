// File commands of the main window: New, Open, Save, Save As, recent documents.
#include "workspace/core/ComandosDocumento.h"

#include "workspace/core/Alteracoes.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Documento.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Rato.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {
bool DocumentoNomeado(const JanelaDocumento& j) { return !j.Titulo.isEmpty() && j.Titulo != TitulosForms[1]; }

PedidoFicheiro Pedido(const JanelaDocumento& j, const QString& titulo, bool gravar, bool qualquer) {
  PedidoFicheiro p;
  p.titulo = titulo;
  p.filtro = FiltroDocumentos();
  if (DocumentoNomeado(j)) p.pasta = QFileInfo(j.Titulo).absolutePath();
  p.gravar = gravar;
  p.qualquer = qualquer;
  return p;
}

bool Confirma(const QString& texto) {
  return caixas().Pergunta(IconeCaixa::Pergunta, TitulosForms[1], texto, BotoesCaixa::OkCancel) == RespostaCaixa::Ok;
}

// Puts a new model in place: the old model, the journal and the selection go.
void SubstituiModelo(Aponta lista) {
  LibertaLista(ListaModelo);
  ListaModelo = lista;
  FimListaModelo = FimDaLista(lista);
  ReiniciaDesfazer();
  EsvaziaSeleccao();
}

// While it is written or compared, the bar being drawn (its second end not given
// yet) is no part of the document.
class SemRegistoVivo {
 public:
  SemRegistoVivo() {
    if (RegistoVivoValido() && RegistoVivo->Gravar) {
      r_ = RegistoVivo;
      r_->Gravar = false;
    }
  }
  ~SemRegistoVivo() {
    if (r_) r_->Gravar = true;
  }
  SemRegistoVivo(const SemRegistoVivo&) = delete;
  SemRegistoVivo& operator=(const SemRegistoVivo&) = delete;

 private:
  Aponta r_ = nullptr;
};

// Fingerprint of what a save would write now; empty when nothing would be saved
// (only the header) or the model cannot be written.
QByteArray Impressao() {
  const SemRegistoVivo semVivo;
  QByteArray bytes;
  QString causa;
  if (!ImagemDocumento(ListaModelo, bytes, causa)) return QByteArrayLiteral("?");
  if (bytes.size() <= TamanhoRegisto) return QByteArray();
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}
QByteArray impressaoGuardada;

// A document read without the incomplete record at its end, and how many bytes
// were left: the first save over it asks first, since it would shorten the file.
QString documentoCortado;
qint64 bytesCortados = 0;

bool MesmoFicheiro(const QString& a, const QString& b) {
  return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool Escreve(const QString& path) {
  QString erro;
  ResultadoEscrita escrito = ResultadoEscrita::Falhou;
  {
    const SemRegistoVivo semVivo;
    escrito = EscreveDocumentoVerificado(path, ListaModelo, erro);
  }
  if (escrito != ResultadoEscrita::Falhou) {
    // The file under the document's name holds the model: saved, and said plainly
    // when only its folder could not be put on the disk.
    MarcaModeloGuardado();
    if (MesmoFicheiro(documentoCortado, path)) documentoCortado.clear();
    if (escrito == ResultadoEscrita::SemPastaNoDisco)
      caixas().Mensagem(IconeCaixa::Aviso, QString(), path + QStringLiteral(":\n") + TextoSemSincronizacaoPasta(erro));
    return true;
  }
  MensagemErro(QStringLiteral("Error on writing!\n") + path + QStringLiteral(": ") + erro);
  return false;
}

// Reads path whole; on success installs it as the model. Reports either way.
bool LeParaModelo(JanelaDocumento& j, const QString& path) {
  LeituraDocumento l = LeDocumento(path);
  if (!l.ok) {
    MensagemErro(QStringLiteral("Error on reading!\n") + path + QStringLiteral(": ") + l.causa);
    return false;
  }
  SubstituiModelo(l.lista);
  MarcaModeloGuardado();
  ModeloAlterado();
  j.LimparMensagens = true;
  j.Titulo = path;
  j.Redesenhar = true;
  documentoCortado = l.bytesIgnorados > 0 ? path : QString();
  bytesCortados = l.bytesIgnorados;
  if (l.bytesIgnorados > 0)
    MensagemInfo(QStringLiteral("The last %1 bytes of the file, an incomplete record, were ignored.")
                     .arg(l.bytesIgnorados));
  return true;
}

// Save over the current document. Over a document read without its incomplete end
// the first save asks: Yes replaces the file, No saves under another name (Save As),
// Cancel writes nothing. True when written.
bool GuardaNoDocumento(JanelaDocumento& j) {
  if (MesmoFicheiro(documentoCortado, j.Titulo)) {
    const RespostaCaixa r = caixas().Pergunta(
        IconeCaixa::Aviso, TitulosForms[1],
        j.Titulo + QStringLiteral(" was read without its last %1 bytes (an incomplete record). Saving over it "
                                  "replaces the whole file with the model as read.\nYes replaces it, No saves under "
                                  "another name, Cancel saves nothing.")
                       .arg(bytesCortados),
        BotoesCaixa::YesNoCancel);
    if (r == RespostaCaixa::No) return ComandoGuardarComo(j);
    if (r != RespostaCaixa::Yes) return false;
  }
  return Escreve(j.Titulo);
}
}  // namespace

QString FiltroDocumentos() { return QStringLiteral("Trelix files (*.trx)"); }

bool AlteracoesPorGuardar() {
  const QByteArray agora = Impressao();
  return !agora.isEmpty() && agora != impressaoGuardada;
}

void MarcaModeloGuardado() { impressaoGuardada = Impressao(); }

QString PerguntaGuardarAntes() { return QStringLiteral("Save changes to the current file first?"); }

bool GuardaAntesDeLargar(JanelaDocumento& j, const QString& pergunta, bool podeCancelar) {
  if (!AlteracoesPorGuardar()) return true;
  const RespostaCaixa r = caixas().Pergunta(IconeCaixa::Pergunta, TitulosForms[1], pergunta,
                                            podeCancelar ? BotoesCaixa::YesNoCancel : BotoesCaixa::YesNo);
  if (r == RespostaCaixa::No) return true;
  if (r != RespostaCaixa::Yes) return false;
  return DocumentoNomeado(j) ? GuardaNoDocumento(j) : ComandoGuardarComo(j);
}

bool ComandoNovo(JanelaDocumento& j) {
  if (!GuardaAntesDeLargar(j, PerguntaGuardarAntes(), true)) return false;
  const auto escolhido = caixas().Ficheiro(Pedido(j, QStringLiteral("New"), false, true));
  if (!escolhido || escolhido->isEmpty()) return false;
  const QString nome = NomeComExtensao(*escolhido);
  if (QFileInfo::exists(nome) && !Confirma(QStringLiteral("Replace File ") + nome + QStringLiteral(" !"))) return false;
  QString erro;
  if (!EscreveFicheiroSeguro(nome, QByteArray(), erro)) {
    MensagemErro(QStringLiteral("Error on writing!\n") + nome + QStringLiteral(": ") + erro);
    return false;
  }
  SubstituiModelo(NovaLista());
  MarcaModeloGuardado();
  documentoCortado.clear();
  j.LimparMensagens = true;
  j.Titulo = nome;
  j.Redesenhar = true;
  ModeloAlterado();
  return true;
}

bool ComandoReiniciar(JanelaDocumento& j) {
  if (!GuardaAntesDeLargar(j, PerguntaGuardarAntes(), true)) return false;
  SubstituiModelo(NovaLista());
  MarcaModeloGuardado();
  documentoCortado.clear();
  j.LimparMensagens = true;
  j.Titulo = TitulosForms[1];
  j.Redesenhar = true;
  ModeloAlterado();
  return true;
}

bool ComandoAbrir(JanelaDocumento& j, const std::optional<QString>& caminho) {
  QString path;
  if (caminho) {
    path = *caminho;
  } else {
    if (!GuardaAntesDeLargar(j, PerguntaGuardarAntes(), true)) return false;
    const auto escolhido = caixas().Ficheiro(Pedido(j, QStringLiteral("Open"), false, false));
    if (!escolhido || escolhido->isEmpty()) {
      ModeloAlterado();
      j.Redesenhar = true;
      return false;
    }
    path = *escolhido;
  }
  if (!LeParaModelo(j, path)) return false;
  RodaRecentes(j.Ler1, j.Ler2, path);
  return true;
}

bool ComandoGuardar(JanelaDocumento& j) {
  if (!DocumentoNomeado(j)) {
    MensagemErro(QStringLiteral("No file to Save!"));
    return false;
  }
  if (!Confirma(QStringLiteral("Confirm Saving File "))) return false;
  return GuardaNoDocumento(j);
}

bool ComandoGuardarComo(JanelaDocumento& j) {
  const auto escolhido = caixas().Ficheiro(Pedido(j, QStringLiteral("Save As"), true, true));
  if (!escolhido || escolhido->isEmpty()) return false;
  const QString nome = NomeComExtensao(*escolhido);
  if (QFileInfo(nome).isFile() && !Confirma(QStringLiteral("Replace File ") + nome + QStringLiteral(" !"))) return false;
  if (!Escreve(nome)) return false;
  j.Titulo = nome;
  return true;
}

bool ComandoLerRecente(JanelaDocumento& j, int item) {
  const QString path = CaminhoDoItem(item == 2 ? j.Ler2 : j.Ler1);
  if (path.isEmpty()) return false;
  if (!GuardaAntesDeLargar(j, PerguntaGuardarAntes(), true)) return false;
  if (!Confirma(QStringLiteral("Read File ") + path + QStringLiteral(" ?"))) return false;
  return LeParaModelo(j, path);
}

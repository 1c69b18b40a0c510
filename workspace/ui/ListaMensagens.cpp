// Message lists that show their newest line.
#include "workspace/ui/ListaMensagens.h"

#include <QListWidget>
#include <QScrollBar>

namespace {
// Kept by the list as its child: whether the list follows its end.
class SegueFim : public QObject {
 public:
  explicit SegueFim(QListWidget* lista) : QObject(lista) {
    QScrollBar* barra = lista->verticalScrollBar();
    // A new line: the newest line is to be seen, wherever the user had scrolled. The
    // scroll bar's range grows when the list lays the line out (now or at the next
    // paint), and that growth takes the list to its new end.
    connect(lista->model(), &QAbstractItemModel::rowsInserted, this, [this, barra] {
      segue = true;
      barra->setValue(barra->maximum());
    });
    connect(barra, &QScrollBar::rangeChanged, this, [this, barra](int, int maximo) {
      if (segue) barra->setValue(maximo);
    });
    // The user scrolling up to read stops the following until the next line.
    connect(barra, &QScrollBar::valueChanged, this, [this, barra](int v) { segue = v >= barra->maximum(); });
  }

 private:
  bool segue = true;
};
}  // namespace

void SegueUltimaLinha(QListWidget* lista) {
  if (!lista || lista->property("segueUltimaLinha").toBool()) return;
  lista->setProperty("segueUltimaLinha", true);
  new SegueFim(lista);
}

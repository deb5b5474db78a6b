#include "zugang.h"

#include <QAccessibleWidget>

#include "label.h"
#include "shape.h"

namespace {

class beschriftung_zugang : public QAccessibleWidget {
 public:
  explicit beschriftung_zugang(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text art) const override {
    const QString caption = static_cast<TLabel*>(widget())->text();
    if (art == QAccessible::Value) {
      return caption;
    }
    const QString text = QAccessibleWidget::text(art);
    return art == QAccessible::Name && text.isEmpty() ? caption : text;
  }
};

class lampen_zugang : public QAccessibleWidget {
 public:
  explicit lampen_zugang(TShape* shape) : QAccessibleWidget(shape, QAccessible::Indicator) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) {
      return eins() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QAccessibleWidget::text(art);
  }

  QAccessible::State state() const override {
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.checkable = true;
    zustand.checked = eins();
    return zustand;
  }

 private:
  bool eins() const { return static_cast<TShape*>(widget())->BrushColor() == clRed; }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
  if (klasse == QLatin1String("TLabel")) {
    return new beschriftung_zugang(static_cast<TLabel*>(objekt));
  }
  if (klasse == QLatin1String("TShape")) {
    return new lampen_zugang(static_cast<TShape*>(objekt));
  }
  return nullptr;
}

}  // namespace

void zugang_einrichten() {
  QAccessible::removeFactory(fabrik);
  QAccessible::installFactory(fabrik);
}

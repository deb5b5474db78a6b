#include "zugang.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include "fenster.h"
#include "toolkit/backend.h"
#include "toolkit/scrollbar.h"

namespace {

QHash<const QObject*, TWinControl*> controls_der_widgets;
QHash<const TControl*, QAccessible::Id> grafik_ids;

QString als_qstring(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAccessibleInterface* zugang_von(const TControl& control);

QAccessible::Role qt_rolle(zugangs_angaben::rolle_t rolle) {
  using rolle_t = zugangs_angaben::rolle_t;
  switch (rolle) {
    case rolle_t::fenster:
      return QAccessible::Window;
    case rolle_t::gruppe:
      return QAccessible::Grouping;
    case rolle_t::bildlaufleiste:
      return QAccessible::ScrollBar;
    case rolle_t::knopf:
      return QAccessible::Button;
    case rolle_t::feld:
      return QAccessible::EditableText;
    case rolle_t::text:
      return QAccessible::StaticText;
    case rolle_t::kontrollkaestchen:
      return QAccessible::CheckBox;
    case rolle_t::optionsfeld:
      return QAccessible::RadioButton;
  }
  return QAccessible::Client;
}

// A control drawn by its parent: no widget, its place taken from the control, what it is from
// its description.
class grafik_zugang : public QAccessibleInterface {
 public:
  explicit grafik_zugang(const TGraphicControl& control) : control_(control) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return eltern()->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(eltern());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const TRect& r = control_.BoundsRect();
    return {eltern()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width, r.Height)};
  }

  QAccessible::Role role() const override { return qt_rolle(angaben().rolle); }

  QString text(QAccessible::Text art) const override {
    return art == QAccessible::Name ? als_qstring(angaben().name) : QString();
  }

  QAccessible::State state() const override {
    const zugangs_angaben a = angaben();
    QAccessible::State zustand;
    zustand.checkable = a.ankreuzbar;
    zustand.checked = a.angekreuzt;
    // Read-only as a state only where there is a state to change: Qt's own labels carry none.
    zustand.readOnly = a.ankreuzbar && a.nur_lesen;
    return zustand;
  }

 protected:
  QWidget* eltern() const { return qt_widget(control_.Parent()); }
  zugangs_angaben angaben() const { return control_.beschreiben(); }

 private:
  const TGraphicControl& control_;
};

// A label's text as read-only text without selection or cursor.
class beschriftung_zugang final : public grafik_zugang, public QAccessibleTextInterface {
 public:
  using grafik_zugang::grafik_zugang;

  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                             : nullptr;
  }

  QString text(QAccessible::Text art) const override {
    // Qt reads the text interface's content as the label's value, whatever its name.
    return art == QAccessible::Value ? inhalt() : grafik_zugang::text(art);
  }

  QString text(int anfang, int ende) const override { return inhalt().mid(anfang, ende - anfang); }
  int characterCount() const override { return static_cast<int>(inhalt().size()); }
  void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* anfang, int* ende) const override {
    *anfang = 0;
    *ende = characterCount();
    return {};
  }

 private:
  QString inhalt() const { return als_qstring(angaben().inhalt()); }
};

// A check box's state is also its value on AT-SPI, "1" or "0".
class lampen_zugang final : public grafik_zugang {
 public:
  using grafik_zugang::grafik_zugang;

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) {
      return angaben().angekreuzt ? QStringLiteral("1") : QStringLiteral("0");
    }
    return grafik_zugang::text(art);
  }
};

// A window whose children are its controls in the order they were made, graphic ones included;
// a radio group's are its radio buttons, which Qt presents itself. A group is named by its own
// title (Qt names a box inside another after the outer one).
class behaelter_zugang final : public QAccessibleWidget {
 public:
  behaelter_zugang(QWidget* widget, const TWinControl& control, QAccessible::Role rolle)
      : QAccessibleWidget(widget, rolle), control_(control) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Name && role() == QAccessible::Grouping &&
        widget()->accessibleName().isEmpty()) {
      return als_qstring(control_.beschreiben().name);
    }
    return QAccessibleWidget::text(art);
  }

  int childCount() const override {
    return eigene() ? static_cast<int>(control_.Controls().size())
                    : QAccessibleWidget::childCount();
  }
  QAccessibleInterface* child(int index) const override {
    if (!eigene()) {
      return QAccessibleWidget::child(index);
    }
    const auto& controls = control_.Controls();
    if (index < 0 || index >= static_cast<int>(controls.size())) {
      return nullptr;
    }
    return zugang_von(*controls[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    if (!eigene()) {
      return QAccessibleWidget::indexOfChild(kind);
    }
    for (int i = 0; i < childCount(); ++i) {
      if (child(i) == kind) {
        return i;
      }
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!eigene()) {
      return QAccessibleWidget::childAt(x, y);
    }
    for (int i = childCount() - 1; i >= 0; --i) {
      QAccessibleInterface* kind = child(i);
      if (kind && kind->rect().contains(x, y)) {
        return kind;
      }
    }
    return nullptr;
  }

 private:
  bool eigene() const { return !control_.Controls().empty(); }

  const TWinControl& control_;
};

class leisten_zugang final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  leisten_zugang(QWidget* widget, TScrollBar& leiste)
      : QAccessibleWidget(widget, QAccessible::ScrollBar), leiste_(leiste) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                              : QAccessibleWidget::interface_cast(art);
  }

  QString text(QAccessible::Text art) const override {
    const zugangs_angaben a = leiste_.beschreiben();
    const std::string* eigener = art == QAccessible::Name          ? &a.name
                                 : art == QAccessible::Description ? &a.beschreibung
                                 : art == QAccessible::Value       ? &a.wert
                                                                   : nullptr;
    return eigener && !eigener->empty() ? als_qstring(*eigener) : QAccessibleWidget::text(art);
  }

  QVariant currentValue() const override { return leiste_.Position(); }
  void setCurrentValue(const QVariant& wert) override { leiste_.SetPosition(wert.toInt()); }
  QVariant maximumValue() const override { return leiste_.Max(); }
  QVariant minimumValue() const override { return leiste_.Min(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  TScrollBar& leiste_;
};

QAccessibleInterface* zugang_von(const TControl& control) {
  if (const auto* fenster = dynamic_cast<const TWinControl*>(&control)) {
    return QAccessible::queryAccessibleInterface(qt_widget(fenster));
  }
  if (const QAccessible::Id id = grafik_ids.value(&control)) {
    return QAccessible::accessibleInterface(id);
  }
  const auto& grafik = static_cast<const TGraphicControl&>(control);
  QAccessibleInterface* neu = nullptr;
  switch (control.beschreiben().rolle) {
    case zugangs_angaben::rolle_t::text:
      neu = new beschriftung_zugang(grafik);
      break;
    case zugangs_angaben::rolle_t::kontrollkaestchen:
      neu = new lampen_zugang(grafik);
      break;
    default:
      return nullptr;
  }
  grafik_ids.insert(&control, QAccessible::registerAccessibleInterface(neu));
  return neu;
}

QAccessibleInterface* fabrik(const QString& /*klasse*/, QObject* objekt) {
  TWinControl* control = controls_der_widgets.value(objekt);
  auto* widget = qobject_cast<QWidget*>(objekt);
  if (!control || !widget) {
    return nullptr;
  }
  switch (control->beschreiben().rolle) {
    case zugangs_angaben::rolle_t::fenster:
      return new behaelter_zugang(widget, *control, QAccessible::Window);
    case zugangs_angaben::rolle_t::gruppe:
      return new behaelter_zugang(widget, *control, QAccessible::Grouping);
    case zugangs_angaben::rolle_t::bildlaufleiste:
      return new leisten_zugang(widget, static_cast<TScrollBar&>(*control));
    default:  // buttons and fields: Qt's own
      return nullptr;
  }
}

}  // namespace

void zugang_einrichten() {
  QAccessible::removeFactory(fabrik);
  QAccessible::installFactory(fabrik);
}

void zugang_verbinden(const QObject* widget, TWinControl* control) {
  controls_der_widgets.insert(widget, control);
}

void zugang_trennen(const QObject* widget) {
  controls_der_widgets.remove(widget);
}

namespace backend {

// What the graphic controls' interfaces hold goes with them.
void grafik_entfernt(const TGraphicControl& control) {
  if (const QAccessible::Id id = grafik_ids.take(&control)) {
    QAccessible::deleteAccessibleInterface(id);
  }
}

// A label's text as an update of its content, a marker's state as its checked state, the
// bar's name and description as such; the radio items and the bar's value are Qt's own.
void zugang_geaendert(const TControl& control, const zugangs_aenderung& aenderung) {
  if (!QAccessible::isActive() || aenderung.item >= 0) {
    return;
  }
  using art_t = zugangs_aenderung::art_t;
  const zugangs_angaben a = control.beschreiben();
  if (a.rolle == zugangs_angaben::rolle_t::text) {
    QAccessibleTextUpdateEvent ereignis(zugang_von(control), 0, als_qstring(aenderung.vorher),
                                        als_qstring(a.inhalt()));
    QAccessible::updateAccessibility(&ereignis);
  } else if (aenderung.art == art_t::zustand) {
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent ereignis(zugang_von(control), checked);
    QAccessible::updateAccessibility(&ereignis);
  } else if (aenderung.art == art_t::name || aenderung.art == art_t::beschreibung) {
    QAccessibleEvent ereignis(zugang_von(control), aenderung.art == art_t::name
                                                       ? QAccessible::NameChanged
                                                       : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
  }
}

}  // namespace backend

#pragma once
// The small controls of the window that Qt has no exact counterpart for: a panel with a raised
// bevel, a label that sizes itself to its text, a shape, a picture and a paint box that keeps
// what the program draws on it. Unit1.ui places them under the names of the layout.

#include "paintbox.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// A panel: filled with its colour and framed by a raised one-pixel bevel (light top and left
// edges, dark bottom and right edges). Its colour and font colour reach the controls on it that
// have none of their own, through the palette; it never takes the keyboard focus.
class PanelWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

  public:
    explicit PanelWidget(QWidget* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
    QColor fontColor() const;
    void setFontColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label: opaque (it fills its rectangle with its colour, by default its parent's), its text at
// the top left. It sizes itself to its text; a word-wrapping label keeps its width, breaks its
// text into lines at blanks and takes the height of its lines.
class LabelWidget : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

  public:
    explicit LabelWidget(QWidget* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
    QColor fontColor() const;
    void setFontColor(const QColor& color);

    // Replaces QLabel::setText so that every new text resizes the label.
    void setText(const QString& text);

    // The lines the label shows: its text, or for a word-wrapping label the text broken at
    // blanks where the layout's face breaks it.
    QStringList lines() const;

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void fitToText();
};

// A shape: a circle or a rectangle in its bounds, filled with its brush colour (or not filled)
// and outlined by a one-pixel pen. A mouse press inside its bounds stops at the shape, which
// does nothing with it.
class ShapeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Kind shape READ shape WRITE setShape)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool filled READ filled WRITE setFilled)

  public:
    enum Kind { Rectangle, Circle };
    Q_ENUM(Kind)

    explicit ShapeWidget(QWidget* parent = nullptr);

    Kind shape() const { return m_shape; }
    void setShape(Kind shape);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& color);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor& color);
    bool filled() const { return m_filled; }
    void setFilled(bool filled);

    // Draws the lines of a paint box that lies beneath it (a sibling) over itself.
    void showLinesOf(PaintBoxWidget* box);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    PaintBoxWidget* m_linesOver = nullptr;
    Kind m_shape = Rectangle;
    QColor m_penColor = Qt::black;
    QColor m_brushColor = Qt::white;
    bool m_filled = true;
};

// A picture of the program's resources, by its path (":/assets/Image4.png"); a picture that
// cannot be loaded stops the program at once, since it belongs to the window's design.
QImage loadAsset(const QString& resourcePath);

// A picture: drawn unscaled from the control's top-left corner and clipped to the control, or
// stretched to the control. Pictures that belong to the layout come from the program's
// resources (source), decoded when first needed; a picture that cannot be read stops the program
// at once. A vector picture (".svg") fills the control, drawn at the resolution of the device it
// is shown on (once for each size and language, not at every repaint), and speaks the program's
// language: ":/assets/XX/NAME.svg" stands in for
// ":/assets/NAME.svg" in language XX where the program has it.
class PictureWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

  public:
    explicit PictureWidget(QWidget* parent = nullptr);
    ~PictureWidget() override;

    QString source() const { return m_source; }
    void setSource(const QString& resourcePath);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // The picture as it is shown at a scale of one; a vector picture drawn at its own size.
    const QImage& picture() const;
    void setPicture(const QImage& picture);
    // The file shown now: the source, or its translation into the program's language.
    QString shownFile() const { return m_shownFile; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool isVector() const { return m_source.endsWith(QLatin1String(".svg")); }
    QSvgRenderer& vector() const;
    void showInLanguage();
    // The vector picture in `pixels` of the device, on white.
    const QImage& drawnAt(QSize pixels);

    QString m_source;
    QString m_shownFile;
    mutable QImage m_picture;
    // The vector picture drawn at the size it was last shown at in the device's pixels, and for
    // which file: drawn again only for another size or language.
    QImage m_drawn;
    QString m_drawnFile;
    mutable bool m_sourcePending = false;
    mutable std::unique_ptr<QSvgRenderer> m_vector;
    bool m_stretch = false;
};

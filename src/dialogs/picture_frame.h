#pragma once
// The framed picture of a component dialog: a white interior inside a black
// frame, and one of the program's vehicle drawings by picture id, either
// scaled into the frame with its proportions kept or shown at its own size,
// centred. An id without a drawing leaves the frame white.
#include <QFrame>

class QSvgRenderer;

class CPictureFrame : public QFrame {
public:
    enum class Fit { Scaled, Unscaled };
    // Scaled until SetFit says otherwise.
    explicit CPictureFrame(QWidget* parent = nullptr);
    void SetFit(Fit fit);
    ~CPictureFrame() override;

    // 0 (or an id without a drawing) for none.
    void SetPicture(int pictureId);
    int PictureId() const { return m_Id; }
    bool HasPicture() const;
    // Where the picture is drawn, in the frame's coordinates; empty for none.
    QRect PictureRect() const;
    // The drawing's own size; empty for none.
    QSize PictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fit m_Fit = Fit::Scaled;
    int m_Id = 0;
    QSvgRenderer* m_Renderer = nullptr;
};

#pragma once
// Our buffer viewer control: a hex editor on the buffer the engine shares by
// name. The host that picks the controls (main.cpp) tells it how a shared
// buffer name resolves to bytes. The editor itself is a modal dialog built
// for each ShowEditor; the bytes are edited in place and every edit is taken
// back when the editor is not accepted.

#include "BufferViewer.h"
#include "HexEditModel.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class QDialog;

class vwBufViewer : public BufferViewer {
public:
    // Resolves a shared buffer name to its bytes; an empty span when unknown.
    using BufferLocator = std::function<std::span<std::uint8_t>(const QString& name)>;

    explicit vwBufViewer(BufferLocator locator);

    void setEventSink(BufferViewerEvents* sink) override { m_sink = sink; }
    int ModeState() override { return m_modeState; }
    bool UseDeviceSize() override { return m_useDeviceSize; }
    void UseDeviceSize(bool on) override { m_useDeviceSize = on; }
    qint64 DataSize() override { return m_dataSize; }
    void DataSize(qint64 size) override { m_dataSize = qMax<qint64>(0, size); }
    qint64 DeviceSize() override { return m_deviceSize; }
    void DeviceSize(qint64 size) override { m_deviceSize = qMax<qint64>(0, size); }
    void FillValue(int value) override { m_fillValue = value & 0xFF; }
    void ViewFlags(int flags) override { m_viewFlags = flags; }
    bool AttachBuffer(const QString& name) override;
    void OpenMode(int mode) override { m_openMode = mode; }
    bool HexDisplay() override { return m_hexDisplay; }
    void HexDisplay(bool hex) override { m_hexDisplay = hex; }
    void VirginDevice(int virgin) override { m_virgin = virgin; }
    int ShowEditor() override;
    void Caption(const QString& caption) override { m_caption = caption; }

    int fillValue() const { return m_fillValue; }
    int viewFlags() const { return m_viewFlags; }

    // The editor while it is shown (tests reach it through the modal runner).
    static constexpr const char* kEditorName = "vwBufViewer";

private:
    BufferLocator m_locator;
    BufferViewerEvents* m_sink = nullptr;
    HexEditModel m_model;
    int m_modeState = 0;
    bool m_useDeviceSize = false;
    qint64 m_dataSize = 0;
    qint64 m_deviceSize = 0;
    int m_fillValue = 0xFF;
    int m_viewFlags = 0;
    int m_openMode = 0;
    bool m_hexDisplay = true;
    int m_virgin = 1;
    QString m_caption = QStringLiteral("Buffer Editor");
};

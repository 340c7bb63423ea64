#pragma once
// The automated-handler control's own label printing option, kept beside its
// contract: whether it prints a label after every session that sorted a
// device, and the label file the editor opens for it. The program keeps both
// in its settings for the control ("Skuahdlr": "Print Labels", "Label File").

#include <QString>

class HandlerLabelOptions {
public:
    virtual ~HandlerLabelOptions() = default;

    virtual bool labelPrinting() const = 0;
    virtual QString labelFile() const = 0;
    // An empty labelFile keeps the file already set.
    virtual void setLabelPrinting(bool on, const QString& labelFile) = 0;
};

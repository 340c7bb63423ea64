#pragma once
// What the device marker hands to the automated-handler control: the marker
// settings as numbers, the per-line settings (line 0..2) and the
// erase-before-mark flag. The automated-handler control's interface takes
// these members from here, under the same names.

#include <QtGlobal>

class HandlerMarkerTarget {
public:
    virtual ~HandlerMarkerTarget() = default;

    virtual void SkuaMarkerValue23(double value) = 0;
    virtual void SkuaMarkerValue24(double value) = 0;
    virtual void SkuaMarkerValue29(double value) = 0;
    virtual void SkuaMarkerValue30(double value) = 0;
    virtual void SkuaMarkerValue31(double value) = 0;
    virtual void SkuaMarkerValue32(double value) = 0;
    virtual void SkuaMarkerValue33(double value) = 0;
    virtual void SkuaMarkerValue34(double value) = 0;
    virtual void SkuaMarkerLineValue71(int line, double value) = 0;
    virtual void SkuaMarkerLineValue72(int line, qint32 value) = 0;
    virtual void SkuaMarkerLineValue73(int line, double value) = 0;
    virtual void SkuaMarkerLineValue74(int line, double value) = 0;
    virtual bool SkuaEraseBeforeMark() = 0;
    virtual void SkuaEraseBeforeMark(bool on) = 0;
};

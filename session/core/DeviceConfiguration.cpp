#include "DeviceConfiguration.h"

#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"

#include <QtGlobal>

namespace {

// Vector display: 1 and 2 are shown, anything else is off (0).
int knownVectorDisplay(int display)
{
    return display == 1 || display == 2 ? display : 0;
}

} // namespace

namespace DeviceConfiguration {

void Push(ProgrammerEngine& engine, ProgrammerClass& data)
{
    engine.BigEndian(data.udtByteOrder != 1 ? 1 : 0);
    if (data.IsEntireDeviceRange())
        engine.SelectEntireDeviceRange();
    engine.BufferOffset(data.lngBufferOffset);
    // A position belongs to a width, a bank number to a number of banks.
    engine.SetWidth(data.lngSetWidth);
    engine.DataPosition(data.lngPosSingle);
    engine.SetBanks(data.lngSetBanks);
    engine.BankNumber(data.lngBankSingle);
    engine.SetMode(data.udtSetMode);
    engine.VectorDisplay(knownVectorDisplay(data.udtVectorDisplay));
    engine.VectorXValue(data.udtVectorXValue >= 1 && data.udtVectorXValue <= 4 ? data.udtVectorXValue : 0);
    engine.VectorSeed(data.lngVectorSeed);
    engine.Radix(data.udtRadix != 0 ? 1 : 0);
    engine.DefaultBufferValue(data.lngDefBufVal);
    engine.ClearBufferBeforeRead(data.bClearBeforeRead);
    ReadBack(engine, data);
}

void ReadBack(ProgrammerEngine& engine, ProgrammerClass& data)
{
    data.udtByteOrder = engine.BigEndian() == 0 ? 1 : 0;
    data.lngBufferOffset = engine.BufferOffset();
    // A set is at least one device wide and one bank deep, whatever an engine
    // without sets answers.
    data.lngSetWidth = qMax(1, engine.SetWidth());
    data.lngPosSingle = engine.DataPosition();
    data.lngSetBanks = qMax(1, engine.SetBanks());
    data.lngBankSingle = engine.BankNumber();
    data.udtSetMode = engine.SetMode();
    data.udtVectorDisplay = knownVectorDisplay(engine.VectorDisplay());
    const int x = engine.VectorXValue();
    data.udtVectorXValue = x >= 0 && x <= 4 ? x : 0;
    data.lngVectorSeed = engine.VectorSeed();
    data.udtRadix = engine.Radix() != 0 ? 1 : 0;
    data.lngDefBufVal = engine.DefaultBufferValue();
    data.bClearBeforeRead = engine.ClearBufferBeforeRead();
}

} // namespace DeviceConfiguration

// One registration: which method a receiver wants and where it is reached, with its form
// on the wire inside the "RegisterSOAPReceiver" method.
#pragma once

#include "Quillon.h"
#include "quillon_export.h"

#include <vector>

class QUILLON_API CSOAPReceiver {
public:
    CSOAPReceiver();
    // A window receiver; a null window gives a null handle.
    CSOAPReceiver(const char* szMethod, CWnd* pWnd);

    // Writes the record as struct children Type, Method and WindowHandle or RouterPort.
    virtual void Serialize(EasySoap::SOAPParameter& param) const;
    virtual void Deserialize(const EasySoap::SOAPParameter& param);

    // Same endpoint: both windows with one handle, or both sockets with one port.
    bool IsSameReceiver(const CSOAPReceiver& other) const;

    CString Method;
    CString Type;
    DWORD WindowHandle;
    LONG RouterPort;
};

// Receivers of one method in registration order.
class CSOAPReceiversArray : public std::vector<CSOAPReceiver> { };

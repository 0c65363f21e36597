#pragma once

#include "CmdTarget.h"

#include <ole2.h>

// Steers a drag.
class COleDropSource : public CCmdTarget
{
public:
    // DRAGDROP_S_CANCEL on Esc or the right button, DRAGDROP_S_DROP once the left button is up, else S_OK.
    virtual SCODE QueryContinueDrag(BOOL escapePressed, DWORD keyState);
};

// The data of a drag, rendered when the receiver asks. It may live on the stack: a receiver that keeps the data
// object longer is refused from then on.
class COleDataSource : public CCmdTarget
{
public:
    COleDataSource();
    ~COleDataSource() override;

    // Offers the format as global memory.
    void DelayRenderData(CLIPFORMAT format);
    // Runs the drag, which needs OLE, and returns the effect of the drop.
    DWORD DoDragDrop(DWORD effects, COleDropSource* dropSource = nullptr);
    // What a receiver sees. No reference is added.
    [[nodiscard]] IDataObject* GetDataObject() const;

    // Fills the empty medium, which the receiver then owns; FALSE refuses.
    virtual BOOL OnRenderData(FORMATETC* format, STGMEDIUM* medium);

private:
    class DataObject;

    DataObject* m_dataObject; // one reference
};

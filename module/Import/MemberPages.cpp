#include "Import/MemberPages.h"

#include "Import/Records.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "util/Number.h"
#include "util/QuarnLog.h"

namespace Import
{
namespace
{
// Sends the form and answers the reply's "item", which lives in `response`; null when there is none.
const CAceXmlNode* RequestItem(const CEHttp::Request& request, CEHttp::XmlResponse& response)
{
    // A reply that was cut short may end in the middle of a number.
    if (CEHttp::Execute(request, response) != 0 || !response.GetDocument().IsComplete())
        return nullptr;
    return response.FindNode("item");
}

CEString XmlTextOf(const CAceXmlNode& item)
{
    CAceStr text;
    item.Write(text);
    return text.c_str();
}
} // namespace

bool IsIdOnServer(ETextView memberPage, ETextView id)
{
    CEHttp::Request request;
    request.SetUrl(memberPage).AddParam("mode", "check_id").AddParam("mi_id", id);
    CEHttp::XmlResponse response;
    const CAceXmlNode* item = RequestItem(request, response);
    if (!item)
        return false;
    ELOG_ERROR("CImportMemberDlg::DoValidateStep3", "ID조회 %s", XmlTextOf(*item).c_str());
    return item->GetChildInt("exist_flag") == 1;
}

int64_t DoValidateStep4GroupInsert(ETextView memberPage, int64_t parent, int order, ETextView name)
{
    CEHttp::Request request;
    request.SetUrl(memberPage).AddParam("mode", "batch_add_cgroup");
    request.AddParam("parent_cgseq", parent).AddParam("parent_order", order).AddParam("cg_name", name);
    CEHttp::XmlResponse response;
    const CAceXmlNode* item = RequestItem(request, response);
    if (!item)
        return GroupData::kNotCreated;
    ELOG_ERROR("DoValidateStep4GroupInsert", "부서등록 %s", XmlTextOf(*item).c_str());

    if (!ETextView(item->GetChildText("result")).EqualsNoCase("success"))
        return GroupData::kNotCreated;
    const int64_t seqno = EAtoi64(item->GetChildText("cg_seqno"));
    return seqno > 0 ? seqno : GroupData::kNoNumber;
}

void DoValidateStep4GroupOrder(ETextView groupOrderPage, int64_t department, int64_t sibling)
{
    CEHttp::Request request;
    request.SetUrl(groupOrderPage).AddParam("mode", "group_order");
    request.AddParam("cg_srcseqno", department).AddParam("cg_dstseqno", sibling);
    CEHttp::XmlResponse response;
    if (const CAceXmlNode* item = RequestItem(request, response))
        ELOG_ERROR("DoValidateStep4GroupOrder", "부서변경 %s", XmlTextOf(*item).c_str());
}
} // namespace Import

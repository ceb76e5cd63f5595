/*
 * Fills ServerErrorVO records from the error tips table: the constructor says where the table is
 * found, and OnParserNode turns one row into one record, with error_id as its ID.
 */
#include "net/ServerErrorProxy.h"

namespace zen {

ServerErrorProxy::ServerErrorProxy()
    : TConfProxy({.ConfName = "errortips",
                  .TabName = "ErrorTips_Tab",
                  .NodeName = "ErrorTips",
                  .BundleName = ConfBundle::kCommon,
                  .AllowGetNullDataVO = true}) {}

Ptr<ServerErrorVO> ServerErrorProxy::OnParserNode(const ConfRow& row) {
    const Ptr<ServerErrorVO> error = New<ServerErrorVO>();
    error->ID = row.Int("error_id");
    error->Message = row.Lang("error_content");
    error->AlertType = row.Int("error_level");
    return error;
}

} // namespace zen

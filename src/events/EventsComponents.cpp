#include "events/views/EventChooseWithXMLView.h"
#include "events/views/EventPanel.h"

namespace zen {

void RegisterEventsComponents() { RegisterComponents<EventChooseWithXMLView, EventChooseWithXMLRender, EventPanel>(); }

} // namespace zen

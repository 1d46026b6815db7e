/*
 * Sizes the line from the text's preferred width plus an offset.
 */
#include "core/view/under_line_text.h"

#include "engine/canvas/text.h"

namespace KVRT {

void UnderLineText::UpdateLine() {
    if (_text && _rt) _rt->SetSizeDelta({_text->PreferredWidth() + _widthOffset, _heightOffset});
}

} // namespace KVRT

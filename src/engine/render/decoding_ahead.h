#pragma once

namespace engine {

// Waits until every picture that `Texture::DecodeAhead` began to decode has its pixels made. A run at a fixed step
// calls it after each frame, so that what its frames find made does not hang on how busy the machine is.
void FinishDecodingAhead();

} // namespace engine

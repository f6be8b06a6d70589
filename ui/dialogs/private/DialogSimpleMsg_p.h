#pragma once

// Room for the internal state DialogSimpleMsg gains later; what it holds so far is public.
class DialogSimpleMsgPrivate {};

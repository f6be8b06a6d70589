#pragma once

// Room for the internal state DialogModalSingleTaskIndeterminateTime gains later; what it holds so far is public.
class DialogModalSingleTaskIndeterminateTimePrivate {};

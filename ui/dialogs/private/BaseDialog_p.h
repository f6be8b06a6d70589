#pragma once

// Room for the internal state BaseDialog gains later; what it holds so far is public.
class BaseDialogPrivate {};

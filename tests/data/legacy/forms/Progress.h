// The progress window.
class TProgressForm : public TForm
{
__published:
    TLabel *OperationLabel;
    TButton *CancelButton;
    TButton *MinimizeButton;
};

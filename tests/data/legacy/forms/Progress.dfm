object ProgressForm: TProgressForm
  Left = 445
  Top = 291
  BorderStyle = bsDialog
  Caption = 'Operaton'
  ClientHeight = 196
  ClientWidth = 405
  object OperationLabel: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = 'Operation:'
  end
  object MinimizeButton: TButton
    Left = 104
    Top = 160
    Width = 75
    Height = 25
    Caption = '&Minimise'
    TabOrder = 0
  end
  object CancelButton: TButton
    Left = 16
    Top = 160
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    TabOrder = 1
  end
end

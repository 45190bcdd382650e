object fraAddress: TfraAddress
  Left = 0
  Top = 0
  Width = 584
  Height = 97
  TabOrder = 0
  object lblStreet: TLabel
    Left = 8
    Top = 12
    Width = 33
    Height = 15
    Caption = 'Street'
  end
  object lblCity: TLabel
    Left = 8
    Top = 40
    Width = 21
    Height = 15
    Caption = 'City'
  end
  object lblZip: TLabel
    Left = 336
    Top = 40
    Width = 46
    Height = 15
    Caption = 'ZIP code'
  end
  object edStreet: TEdit
    Left = 80
    Top = 8
    Width = 496
    Height = 23
    TabOrder = 0
    TextHint = 'Street and house number'
  end
  object edCity: TEdit
    Left = 80
    Top = 36
    Width = 240
    Height = 23
    TabOrder = 2
  end
  object edZip: TEdit
    Left = 392
    Top = 36
    Width = 88
    Height = 23
    TabOrder = 1
  end
  object lblHint: TLabel
    Left = 8
    Top = 72
    Width = 320
    Height = 15
    Caption = 'Leave the Adress empty when it is unknown.'
  end
end
